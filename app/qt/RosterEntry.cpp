#include "RosterEntry.h"

#include "app/RosterStore.h"
#include "graphics/qt/QtGeometry.h"
#include "header/HeaderLayout.h"

RosterEntry::RosterEntry(QWidget& window, const CCalendarDoc* doc)
    : m_window(window), m_doc(doc), m_button(QString::fromUtf8(LABEL), &window) {
    // Ctrl+G reaches it from the keyboard; the band's Tab order is the header's own.
    m_button.setFocusPolicy(Qt::NoFocus);
    m_button.setCursor(Qt::ArrowCursor);
    m_button.setToolTip(QStringLiteral("Графики смен: часы, ночные, праздничные и сверхурочные (Ctrl+G)"));
    m_button.setAccessibleDescription(QStringLiteral("Ctrl+G"));
    m_button.setEnabled(doc != nullptr);
    QObject::connect(&m_button, &QPushButton::clicked, &m_button, [this] { Open(); });
}

void RosterEntry::Place(const HeaderLayout& layout) {
    m_button.setGeometry(ToQRect(PixelRect(layout.rosters)));
}

void RosterEntry::Open() {
    if (m_doc == nullptr)
        return;
    if (!m_rosters) {
        m_rosters = std::make_unique<RosterWindow>(&m_window, *m_doc,
                                                   UserRosterFolder(LookupEnvironment::FromProcess()));
        m_rosters->setWindowFlag(Qt::Window);
    } else {
        m_rosters->Refresh();
    }
    m_rosters->show();
    m_rosters->raise();
    m_rosters->activateWindow();
}
