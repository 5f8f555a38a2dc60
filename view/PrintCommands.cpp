#include "PrintCommands.h"

#include "PagePrinting.h"
#include "PrintFailure.h"
#include "data/CalendarDoc.h"
#include "page/CalendarPagePainter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace {

// The print dialog's own tab for the page: whether it carries the legend.
QWidget* MakePageOptionsTab(bool legend, QCheckBox*& box) {
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Легенда"));
    auto* layout = new QVBoxLayout(tab);
    box = new QCheckBox(PrintCommands::LegendChoice(), tab);
    box->setChecked(legend);
    box->setAccessibleName(PrintCommands::LegendChoice());
    box->setToolTip(QStringLiteral("Под таблицей: что значат цвета, праздники года и перенесённые дни; "
                                   "сокращённые дни отмечены звёздочкой"));
    layout->addWidget(box);
    layout->addStretch();
    return tab;
}

// The dialog opens with its options shown and the page's tab in front, so the legend's choice is seen
// without a click on the options' button. That button, the only one of the reset role, unfolds them; a
// dialog of another platform has none and shows its tabs as it will.
void ShowPageOptionsTab(QPrintDialog& dialog, QWidget* tab) {
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
        }
    }
    for (QWidget* parent = tab->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            tabs->setCurrentWidget(tab);
            break;
        }
    }
}

} // namespace

PrintCommands::PrintCommands(QWidget& owner, CalendarPagePainter& page, const ViewChoices& choices,
                             std::function<void(bool)> setLegend)
    : m_owner(owner), m_page(page), m_choices(choices), m_setLegend(std::move(setLegend)) {}

QString PrintCommands::LegendChoice() {
    return QStringLiteral("Легенда и список праздников");
}

void PrintCommands::PreparePrinter(QPrinter& printer) {
    printer.setFromTo(1, 1);
}

bool PrintCommands::PrintPage(QPrinter& printer, const CCalendarDoc* doc) {
    const PaperLegend legend = m_choices.printLegend ? PaperLegend::With : PaperLegend::Without;
    // The job's name, and the title of a PDF printed to a file.
    if (doc != nullptr)
        printer.setDocName(QString::fromStdU16String(PrintTitle(*doc)));
    if (doc != nullptr && PaintPrintedPage(printer, m_page, *doc, legend))
        return true;
    QMessageBox::warning(
        m_owner.window(), QStringLiteral("Печать"),
        QStringLiteral("Не удалось распечатать календарь: %1.").arg(PrintFailureReason(printer)));
    return false;
}

// The printer is made only here: loading the print system costs more than painting the page.
bool PrintCommands::Run(PrintRoute route, const CCalendarDoc& doc) {
    switch (route) {
    case PrintRoute::Dialog:
        return RunDialog(doc);
    case PrintRoute::DefaultPrinter: {
        if (QPrinterInfo::defaultPrinter().isNull())
            return false;
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        PreparePrinter(printer);
        return PrintPage(printer, &doc);
    }
    case PrintRoute::Preview:
        return RunPreview(doc);
    }
    return false;
}

bool PrintCommands::RunDialog(const CCalendarDoc& doc) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, m_owner.window());
    dialog.setMinMax(1, 1);
    QCheckBox* legend = nullptr;
    QWidget* tab = MakePageOptionsTab(m_choices.printLegend, legend);
    // Owned by the dialog whether or not its platform shows option tabs (the tab widget takes it over).
    tab->setParent(&dialog);
    tab->hide();
    dialog.setOptionTabs({tab});
    ShowPageOptionsTab(dialog, tab);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_setLegend(legend->isChecked());
    return PrintPage(printer, &doc);
}

bool PrintCommands::RunPreview(const CCalendarDoc& doc) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintPreviewDialog preview(&printer, m_owner.window());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this, &doc](QPrinter* target) { PrintPage(*target, &doc); });
    // The same choice on the preview's tool bar, shown at once.
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* legend = toolBar->addAction(LegendChoice());
        legend->setCheckable(true);
        legend->setChecked(m_choices.printLegend);
        QObject::connect(legend, &QAction::toggled, &preview, [this, &preview](bool on) {
            m_setLegend(on);
            if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
                widget->updatePreview();
        });
    }
    // The page as wide as the dialog: the whole page in view leaves the figures too small to read.
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->fitToWidth();
    return preview.exec() == QDialog::Accepted;
}
