/*
 * Shows one page of a report at a time on a drawn sheet inside a scroll area. The window owns the
 * report, and the page view keeps a reference to the window's copy. The buttons and the
 * constructor change pages through showPage(), which clamps the number, hands it to the view for
 * repainting and then refreshes the label and buttons.
 */
#include "platform/textprinter/TextPrinterPreview.h"

#include "platform/textprinter/PagePainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace zelta::textprinter {

// The paper of one page, drawn at the screen's resolution.
class PreviewPageView : public QWidget
{
public:
    // The report is held by reference, so it must outlive the view. One fixed size serves all
    // pages, because pageSizeInches() covers the largest extent of them all; at 96 dpi a width of
    // 8.5 inches gives 816 pixels.
    explicit PreviewPageView(const PrintedReport &report, QWidget *parent) : QWidget(parent), m_report(report)
    {
        const QSizeF inches = pageSizeInches(report);
        setFixedSize(int(inches.width() * dpi()), int(inches.height() * dpi()));
    }

    void setPage(int n)
    {
        m_page = n;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // paintPage() leaves the paper to its caller, so the white sheet and its border are drawn
        // first, under the texts.
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::gray);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without
        // the -1 its right and bottom edges would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        paintPage(painter, m_report, m_page, dpi());
    }

private:
    // The horizontal resolution serves both directions, so the widget's size and the painting
    // share one scale.
    double dpi() const { return logicalDpiX(); }

    const PrintedReport &m_report;
    int m_page = 0;
};

namespace {

QPushButton *navigationButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

TextPrinterPreview::TextPrinterPreview(PrintedReport report, QWidget *parent)
    : QWidget(parent), m_report(std::move(report))
{
    setObjectName(QStringLiteral("TextPrinterPreview"));
    setWindowTitle(QStringLiteral("Visualização"));

    m_firstButton = navigationButton(QStringLiteral("|<"), QStringLiteral("firstPageButton"), this);
    m_previousButton = navigationButton(QStringLiteral("<"), QStringLiteral("previousPageButton"), this);
    m_nextButton = navigationButton(QStringLiteral(">"), QStringLiteral("nextPageButton"), this);
    m_lastButton = navigationButton(QStringLiteral(">|"), QStringLiteral("lastPageButton"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));

    auto *navigation = new QHBoxLayout;
    // The pointers are of two types, and the casts give the braced list the single element type
    // the loop needs.
    for (QWidget *w : {static_cast<QWidget *>(m_firstButton), static_cast<QWidget *>(m_previousButton),
                       static_cast<QWidget *>(m_pageLabel), static_cast<QWidget *>(m_nextButton),
                       static_cast<QWidget *>(m_lastButton)})
        navigation->addWidget(w);
    navigation->addStretch();

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("pageScrollArea"));
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Must be the member, which lives as long as the window; a report local to the constructor
    // would leave the view with a dangling reference.
    m_pageView = new PreviewPageView(m_report, scrollArea);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    scrollArea->setWidget(m_pageView);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(scrollArea);

    connect(m_firstButton, &QPushButton::clicked, this, [this] { showPage(1); });
    connect(m_previousButton, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(m_lastButton, &QPushButton::clicked, this, [this] { showPage(pageCount()); });

    resize(1000, 800);
    // Comes last because it uses the page view, the label and the buttons.
    showPage(1);
}

TextPrinterPreview::~TextPrinterPreview() = default;

void TextPrinterPreview::showPage(int n)
{
    // std::clamp needs a lower bound no greater than the upper one, so a report without pages is
    // handled apart and gets 0. With 3 pages, 0 becomes 1 and 9 becomes 3.
    m_current = pageCount() == 0 ? 0 : std::clamp(n, 1, pageCount());
    m_pageView->setPage(m_current);
    updateNavigation();
}

// On page 1 of 3 only the two forward buttons are enabled. A report without pages shows 0 of 0,
// and both comparisons fail, so all four are disabled.
void TextPrinterPreview::updateNavigation()
{
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(m_current).arg(pageCount()));
    m_firstButton->setEnabled(m_current > 1);
    m_previousButton->setEnabled(m_current > 1);
    m_nextButton->setEnabled(m_current < pageCount());
    m_lastButton->setEnabled(m_current < pageCount());
}

} // namespace zelta::textprinter
