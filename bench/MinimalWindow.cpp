// The yardstick for the program's start-up: the least a Qt widget program does to show a painted window of
// the same size, a few rectangles and texts.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class MinimalWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xF0, 0xF4, 0xF8));
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        for (int i = 0; i < 12; ++i) {
            const QRect box(20 + (i % 4) * 290, 150 + (i / 4) * 210, 270, 190);
            painter.fillRect(box, QColor(0xFF, 0xC8, 0xC8));
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("Месяц %1").arg(i + 1));
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MinimalWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QRect rect(0, 0, 1200, 800);
    rect.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.setGeometry(rect);
    window.show();
    return QApplication::exec();
}
