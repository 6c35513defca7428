/*
 * Puts a toolbar and a status line around a ReportViewer and keeps them in step with it. The
 * viewer holds the document, the current page and the zoom; the window keeps no copy of them. The
 * page buttons, the number field and the zoom list call the viewer, whose pageChanged signal leads
 * back to updateNavigation(), where the controls are recomputed from the viewer's state. For this
 * reason the constructor makes the connections first and loads the document afterwards.
 */
#include "platform/reports/ReportPreview.h"

#include "platform/reports/ReportPainter.h"
#include "platform/widgets/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelta::reports {

ReportPreview::ReportPreview(RenderedDocument document, QWidget *parent)
    : QWidget(parent, Qt::Window), m_viewer(new ReportViewer), m_toolBar(new QWidget)
{
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(QStringLiteral("Visualização"));
    // The layout must be on m_toolBar before the first addButton() call, which appends to
    // m_toolBar->layout(). The order of the calls below is the order on screen.
    auto *bar = new QHBoxLayout(m_toolBar);
    bar->setContentsMargins(4, 4, 4, 4);
    m_print = addButton(QStringLiteral("print"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    m_close = addButton(QStringLiteral("close"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    bar->addSpacing(12);
    m_first = addButton(QStringLiteral("firstPage"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    m_prior = addButton(QStringLiteral("priorPage"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    m_pageNumber = new QLineEdit;
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setToolTip(QStringLiteral("Ir para a página ..."));
    m_pageNumber->setAlignment(Qt::AlignCenter);
    // The validator only limits what can be typed; the real upper limit, the page count, is
    // applied by the viewer's showPage().
    m_pageNumber->setValidator(new QIntValidator(1, 999999, m_pageNumber));
    m_pageNumber->setMaximumWidth(60);
    bar->addWidget(m_pageNumber);
    m_next = addButton(QStringLiteral("nextPage"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    m_last = addButton(QStringLiteral("lastPage"), QStringLiteral(">|"), QStringLiteral("Última página"));
    bar->addSpacing(12);
    m_zoom = new QComboBox;
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->setToolTip(QStringLiteral("Zoom"));
    m_zoom->addItems(zoomChoices());
    bar->addWidget(m_zoom);
    bar->addStretch();

    m_viewer->setObjectName(QStringLiteral("viewer"));
    m_status = new QLabel(QStringLiteral("..."));
    m_status->setObjectName(QStringLiteral("status"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_viewer, 1);
    layout->addWidget(m_status);

    connect(m_print, &QToolButton::clicked, this, [this] { printWithDialog(m_viewer->document(), this); });
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);
    connect(m_first, &QToolButton::clicked, m_viewer, &ReportViewer::firstPage);
    connect(m_prior, &QToolButton::clicked, m_viewer, &ReportViewer::priorPage);
    connect(m_next, &QToolButton::clicked, m_viewer, &ReportViewer::nextPage);
    connect(m_last, &QToolButton::clicked, m_viewer, &ReportViewer::lastPage);
    connect(m_pageNumber, &QLineEdit::editingFinished, this, &ReportPreview::pageEdited);
    // textActivated fires only for a choice made by the user, so the setCurrentIndex() in
    // applyZoomChoice() does not call it again.
    connect(m_zoom, &QComboBox::textActivated, this, &ReportPreview::applyZoomChoice);
    connect(m_viewer, &ReportViewer::pageChanged, this, &ReportPreview::updateNavigation);
    connect(m_viewer, &ReportViewer::statusChanged, m_status, &QLabel::setText);

    m_viewer->setDocument(std::move(document));
    // A document without pages leaves the viewer on page 0 without a pageChanged signal, so this
    // call is what disables the buttons then.
    updateNavigation();
    resize(900, 700);
}

ReportPreview::~ReportPreview() = default;

// applyZoomChoice() recognises the first three items by their position, so they must keep it. Any
// further item has to be a whole number followed by "%".
QStringList ReportPreview::zoomChoices()
{
    return {QStringLiteral("Largura da Página"),
            QStringLiteral("Página Inteira"),
            QStringLiteral("Tamanho Normal"),
            QStringLiteral("10%"),
            QStringLiteral("25%"),
            QStringLiteral("50%"),
            QStringLiteral("75%"),
            QStringLiteral("100%"),
            QStringLiteral("150%")};
}

// Percentages are read from the text itself: "75%" loses its last character and gives 75. Text
// that is neither a named choice nor ends in "%" leaves the zoom as it is.
void ReportPreview::applyZoomChoice(const QString &choice)
{
    const QStringList choices = zoomChoices();
    if (choice == choices[0])
        m_viewer->setZoomMode(ReportViewer::ZoomMode::PageWidth);
    else if (choice == choices[1])
        m_viewer->setZoomMode(ReportViewer::ZoomMode::WholePage);
    else if (choice == choices[2])
        m_viewer->setZoomPercent(100);
    else if (choice.endsWith(u'%'))
        m_viewer->setZoomPercent(choice.chopped(1).toInt());
    // Brings the list in line when the choice came from a caller and not from the list.
    const int index = m_zoom->findText(choice);
    if (index >= 0 && m_zoom->currentIndex() != index)
        m_zoom->setCurrentIndex(index);
}

void ReportPreview::execute()
{
    widgets::Dialogs::runModal(this);
}

QToolButton *ReportPreview::addButton(const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    m_toolBar->layout()->addWidget(button);
    return button;
}

void ReportPreview::pageEdited()
{
    m_viewer->showPage(m_pageNumber->text().toInt());
    // showPage() clamps the number and emits nothing when the page stays the same. On page 12 of
    // 12, typing 250 gives 12 again, and only this call replaces the 250 in the field.
    updateNavigation();
}

// Page 0 means there are no pages: the field is emptied and, as 0 < 0 is false, the forward
// buttons go off together with the others. On page 3 of 3 only the two backward buttons and print
// stay enabled.
void ReportPreview::updateNavigation()
{
    const int page = m_viewer->currentPage();
    const int count = m_viewer->pageCount();
    m_pageNumber->setText(page > 0 ? QString::number(page) : QString());
    m_first->setEnabled(page > 1);
    m_prior->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
    m_print->setEnabled(count > 0);
    m_status->setText(m_viewer->statusText());
}

} // namespace zelta::reports
