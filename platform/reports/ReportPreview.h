// A preview window for a report: the viewer with print and close buttons, first/prior/next/last page
// buttons, a page number field, a zoom list and a status line.
#pragma once

#include "platform/reports/ReportViewer.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zelta::reports {

class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPreview(RenderedDocument document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    ReportViewer *viewer() const { return m_viewer; }

    // The zoom list's items, in order: page width, whole page, normal size, then percentages.
    static QStringList zoomChoices();
    void applyZoomChoice(const QString &choice);

    // Shows the window modally through the modal service; returns when it closes.
    void execute();

private:
    QToolButton *addButton(const QString &name, const QString &text, const QString &hint);
    void pageEdited();
    void updateNavigation();

    ReportViewer *m_viewer = nullptr;
    QToolButton *m_print = nullptr;
    QToolButton *m_close = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_prior = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLineEdit *m_pageNumber = nullptr;
    QComboBox *m_zoom = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_toolBar = nullptr;
};

} // namespace zelta::reports
