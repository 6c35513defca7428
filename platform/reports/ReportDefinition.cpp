/*
 * Makes label and field elements and finds elements, bands and sub-reports by name. The finders
 * share one depth-first walk that hands each band to a callback and stops once it returns true.
 * The pointers they return lead into the definition's own vectors and optionals, so adding or
 * removing entries there can invalidate them.
 */
#include "platform/reports/ReportDefinition.h"

#include <functional>

namespace zelta::reports {

Element Element::label(const QString &name, const QString &text, double left, double top, double width, double height)
{
    Element e;
    e.name = name;
    e.text = text;
    e.left = left, e.top = top, e.width = width, e.height = height;
    return e;
}

Element Element::dataField(const QString &name, const QString &field, double left, double top, double width,
                           double height)
{
    // The pipeline stays empty, so the field is read from the pipeline of the enclosing section.
    Element e = label(name, QString(), left, top, width, height);
    e.kind = ElementKind::DataField;
    e.field = field;
    return e;
}

namespace {

// Calls `visit` for every band of the report, depth first, until it returns true.
bool visitBands(ReportDefinition &definition, const std::function<bool(Band &)> &visit);

// Declared ahead because it and visitBand call each other: a band holds sub-reports, whose
// sections hold bands again.
bool visitSection(Section &section, const std::function<bool(Band &)> &visit);

bool visitBand(std::optional<Band> &band, const std::function<bool(Band &)> &visit)
{
    // False means "go on", so a band that is not set does not end the walk.
    if (!band)
        return false;
    // The band comes before its sub-reports, so an outer band is found ahead of a nested one with
    // the same name.
    if (visit(*band))
        return true;
    for (SubReport &sub : band->subReports) {
        if (visitSection(sub.body, visit))
            return true;
    }
    return false;
}

bool visitSection(Section &section, const std::function<bool(Band &)> &visit)
{
    if (visitBand(section.title, visit) || visitBand(section.columnHeader, visit))
        return true;
    for (Group &group : section.groups) {
        if (visitBand(group.header, visit) || visitBand(group.footer, visit))
            return true;
    }
    return visitBand(section.detail, visit) || visitBand(section.summary, visit);
}

bool visitBands(ReportDefinition &definition, const std::function<bool(Band &)> &visit)
{
    // The || stops at the first hit, which makes this the order of precedence: page header, page
    // footer, then body.
    return visitBand(definition.pageHeader, visit) || visitBand(definition.pageFooter, visit) ||
           visitSection(definition.body, visit);
}

} // namespace

Element *findElement(ReportDefinition &definition, const QString &name)
{
    Element *found = nullptr;
    visitBands(definition, [&](Band &band) {
        for (Element &e : band.elements) {
            // The loop runs on after a hit, so of two equal names in one band the last wins, while
            // between bands the first band visited does.
            if (e.name == name)
                found = &e;
        }
        return found != nullptr;
    });
    return found;
}

Band *findBand(ReportDefinition &definition, const QString &name)
{
    Band *found = nullptr;
    visitBands(definition, [&](Band &band) {
        if (band.name == name)
            found = &band;
        return found != nullptr;
    });
    return found;
}

SubReport *findSubReport(ReportDefinition &definition, const QString &name)
{
    SubReport *found = nullptr;
    visitBands(definition, [&](Band &band) {
        // Sub-reports are reached through the band that holds them; deeper ones turn up when the
        // walk gets to their own band.
        for (SubReport &sub : band.subReports) {
            if (sub.name == name)
                found = &sub;
        }
        return found != nullptr;
    });
    return found;
}

} // namespace zelta::reports
