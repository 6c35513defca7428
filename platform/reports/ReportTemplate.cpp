// Each struct of the definition is described once, by a describe() function that names its keys; the
// same description reads (Reader) and writes (Writer) the JSON, so the two can never disagree.
#include "platform/reports/ReportTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <concepts>

namespace zelta::reports {

namespace {

// Pairs an enumerator with its text in the JSON. The tables below serve both directions through
// choice(), so an enumerator without an entry can be neither read nor written, and changing a text
// makes stored templates that use it unreadable.
template<class E> struct Name
{
    E value;
    const char *text;
};

constexpr Name<ElementKind> elementKinds[] = {
    {ElementKind::Label, "label"},        {ElementKind::DataField, "dataField"}, {ElementKind::Memo, "memo"},
    {ElementKind::SystemField, "system"}, {ElementKind::Calc, "calc"},           {ElementKind::Image, "image"},
    {ElementKind::Line, "line"},          {ElementKind::Shape, "shape"},         {ElementKind::CheckBox, "checkBox"},
};
constexpr Name<HAlign> alignments[] = {{HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}};
constexpr Name<SystemValue> systemValues[] = {
    {SystemValue::PageNumber, "pageNumber"},   {SystemValue::PageCount, "pageCount"},
    {SystemValue::PageOfPages, "pageOfPages"}, {SystemValue::PrintDate, "date"},
    {SystemValue::PrintTime, "time"},          {SystemValue::PrintDateTime, "dateTime"},
};
constexpr Name<CalcFunction> calcFunctions[] = {
    {CalcFunction::Sum, "sum"},     {CalcFunction::Count, "count"}, {CalcFunction::Minimum, "min"},
    {CalcFunction::Maximum, "max"}, {CalcFunction::Average, "avg"},
};
constexpr Name<ShapeKind> shapeKinds[] = {{ShapeKind::Rectangle, "rectangle"},
                                          {ShapeKind::RoundedRectangle, "roundedRectangle"},
                                          {ShapeKind::Ellipse, "ellipse"}};
constexpr Name<ImageFit> imageFits[] = {{ImageFit::Stretch, "stretch"}, {ImageFit::KeepAspect, "keepAspect"}};

// T is U, or U read-only when a Writer describes it.
template<class T, class U>
concept Describes = std::same_as<std::remove_const_t<T>, U>;

// Thrown by Reader at the first problem and turned into a TemplateResult by parseTemplate(), so it
// does not leave this file. The message already holds the path of the key.
struct TemplateError
{
    QString message;
};

// The alpha is written only when the color is not opaque: opaque red gives "#ff0000", red with
// alpha 128 gives "#80ff0000".
QString colorText(const QColor &color)
{
    return color.isValid() ? color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QString();
}

// Reads one JSON object; each nested object gets its own Reader with a longer path. Its public
// methods take the same arguments as Writer's, because the describe() functions call either one.
// The defaults passed in are ignored here: a missing key leaves the value that read() started
// with.
class Reader
{
public:
    Reader(QJsonObject object, QString path) : m_object(std::move(object)), m_path(std::move(path)) {}

    void number(const char *key, double &value, double)
    {
        if (const auto v = take(key, QJsonValue::Double, "a number"))
            value = v->toDouble();
    }
    void boolean(const char *key, bool &value, bool)
    {
        if (const auto v = take(key, QJsonValue::Bool, "true or false"))
            value = v->toBool();
    }
    void text(const char *key, QString &value, const QString &)
    {
        if (const auto v = take(key, QJsonValue::String, "a text"))
            value = v->toString();
    }
    void color(const char *key, QColor &value, const QColor &)
    {
        if (const auto v = take(key, QJsonValue::String, "a color")) {
            value = QColor::fromString(v->toString());
            if (!value.isValid())
                fail(key, QStringLiteral("\"%1\" is not a color").arg(v->toString()));
        }
    }
    void picture(const char *key, QByteArray &value, const QByteArray &)
    {
        if (const auto v = take(key, QJsonValue::String, "base64 text")) {
            // Without the abort option, characters outside the base64 alphabet would be skipped
            // and a damaged picture accepted.
            auto decoded =
                QByteArray::fromBase64Encoding(v->toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                fail(key, QStringLiteral("is not base64 text"));
            // Reached only with a successful result, since fail() throws.
            value = *decoded;
        }
    }
    // The comparison is exact, so "Left" does not match "left". The last parameter matters only to
    // Writer.
    template<class E, std::size_t N> void choice(const char *key, E &value, E, const Name<E> (&names)[N], bool = false)
    {
        const auto v = take(key, QJsonValue::String, "a text");
        if (!v)
            return;
        for (const Name<E> &name : names) {
            if (v->toString() == QLatin1String(name.text)) {
                value = name.value;
                return;
            }
        }
        fail(key, QStringLiteral("unknown value \"%1\"").arg(v->toString()));
    }
    // The nested value starts from T{}, not from the parent's default, and Writer::object()
    // compares with T{} too. A struct's default for such a member must therefore equal T{}, or a
    // value would change between writing and reading.
    template<class T> void object(const char *key, T &value, const T &)
    {
        if (const auto v = take(key, QJsonValue::Object, "an object"))
            value = read<T>(v->toObject(), childPath(key));
    }
    // The presence of the key is information in itself: "detail": {} gives a band with default
    // values, while no key leaves the optional as it was.
    template<class T> void optionalObject(const char *key, std::optional<T> &value)
    {
        if (const auto v = take(key, QJsonValue::Object, "an object"))
            value = read<T>(v->toObject(), childPath(key));
    }
    template<class T> void list(const char *key, std::vector<T> &values)
    {
        const auto v = take(key, QJsonValue::Array, "a list");
        if (!v)
            return;
        const QJsonArray array = v->toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            // The index counts from 0, so a wrong font size in the first page header element is
            // reported as "pageHeader.elements[0].font.size: must be a number".
            const QString path = QStringLiteral("%1[%2]").arg(childPath(key)).arg(i);
            if (!array[i].isObject())
                throw TemplateError{path + QStringLiteral(": must be an object")};
            values.push_back(read<T>(array[i].toObject(), path));
        }
    }

    // Starts from the defaults and lets describe() overwrite what the object contains. The
    // describe() overloads are declared further down; they are found through the argument types
    // when this template is instantiated, which also lets bands, sub-reports and sections nest in
    // one another.
    template<class T> static T read(const QJsonObject &object, const QString &path)
    {
        T value{};
        Reader reader(object, path);
        describe(reader, value, T{});
        // Must follow describe(), because only the keys it asked for are in m_used.
        reader.rejectUnknownKeys();
        return value;
    }

private:
    // Returns nothing only when the key is absent. A value of another type, null included, throws,
    // so callers can convert the result without checking it.
    std::optional<QJsonValue> take(const char *key, QJsonValue::Type type, const char *expected)
    {
        const QString name = QLatin1String(key);
        const auto it = m_object.constFind(name);
        if (it == m_object.constEnd())
            return std::nullopt;
        // Records the key as known, for rejectUnknownKeys().
        m_used.insert(name);
        if (it->type() != type)
            fail(key, QStringLiteral("must be %1").arg(QLatin1String(expected)));
        return *it;
    }
    QString childPath(const char *key) const
    {
        return m_path.isEmpty() ? QLatin1String(key) : m_path + u'.' + QLatin1String(key);
    }
    // Being [[noreturn]], it lets callers go on as if the check had passed.
    [[noreturn]] void fail(const char *key, const QString &what) const
    {
        throw TemplateError{childPath(key) + QStringLiteral(": ") + what};
    }
    void rejectUnknownKeys() const
    {
        for (const QString &key : m_object.keys()) {
            if (!m_used.contains(key))
                fail(key.toUtf8().constData(), QStringLiteral("unknown key"));
        }
    }

    QJsonObject m_object;
    QString m_path;
    // The keys that describe() asked for and found in m_object.
    QSet<QString> m_used;
};

// The counterpart of Reader: builds one JSON object, leaving out the values that equal the default
// passed in. What it omits, Reader fills in from the same defaults, so changing a default in a
// struct also changes the meaning of templates already stored.
class Writer
{
public:
    void number(const char *key, double value, double byDefault)
    {
        if (value != byDefault)
            m_object.insert(QLatin1String(key), value);
    }
    void boolean(const char *key, bool value, bool byDefault)
    {
        if (value != byDefault)
            m_object.insert(QLatin1String(key), value);
    }
    void text(const char *key, const QString &value, const QString &byDefault)
    {
        if (value != byDefault)
            m_object.insert(QLatin1String(key), value);
    }
    void color(const char *key, const QColor &value, const QColor &byDefault)
    {
        if (value != byDefault)
            m_object.insert(QLatin1String(key), colorText(value));
    }
    void picture(const char *key, const QByteArray &value, const QByteArray &byDefault)
    {
        if (value != byDefault)
            m_object.insert(QLatin1String(key), QString::fromLatin1(value.toBase64()));
    }
    // With `always` the key is written even for the default value. An enumerator that has no entry
    // in the table adds nothing to the object.
    template<class E, std::size_t N>
    void choice(const char *key, E value, E byDefault, const Name<E> (&names)[N], bool always = false)
    {
        if (value == byDefault && !always)
            return;
        for (const Name<E> &name : names) {
            if (name.value == value)
                m_object.insert(QLatin1String(key), QLatin1String(name.text));
        }
    }
    template<class T> void object(const char *key, const T &value, const T &)
    {
        const QJsonObject written = write(value); // empty when every value is the default
        if (!written.isEmpty())
            m_object.insert(QLatin1String(key), written);
    }
    // Unlike object(), this writes an empty object as well; otherwise a band whose values are all
    // defaults would be gone after reading.
    template<class T> void optionalObject(const char *key, const std::optional<T> &value)
    {
        if (value)
            m_object.insert(QLatin1String(key), write(*value));
    }
    template<class T> void list(const char *key, const std::vector<T> &values)
    {
        if (values.empty())
            return;
        QJsonArray array;
        for (const T &value : values)
            array.append(write(value));
        m_object.insert(QLatin1String(key), array);
    }

    // Here `value` is const, so describe() deduces a const T; the Describes concept accepts that
    // as well as the plain type Reader passes.
    template<class T> static QJsonObject write(const T &value)
    {
        Writer writer;
        describe(writer, value, T{});
        return writer.m_object;
    }

private:
    QJsonObject m_object;
};

// One line here covers both reading and writing. Renaming a key makes Reader reject templates that
// still use the old one, as an unknown key.
template<class Io, Describes<FontSpec> T> void describe(Io &io, T &f, const FontSpec &d)
{
    io.text("family", f.family, d.family);
    io.number("size", f.pointSize, d.pointSize);
    io.boolean("bold", f.bold, d.bold);
    io.boolean("italic", f.italic, d.italic);
    io.boolean("underline", f.underline, d.underline);
    io.color("color", f.color, d.color);
}

// The same keys are accepted for every element type, so a "checkedValue" on a label is no error.
template<class Io, Describes<Element> T> void describe(Io &io, T &e, const Element &d)
{
    // Always written, so that each element in the text shows its type even when it is the default
    // one.
    io.choice("type", e.kind, d.kind, elementKinds, true);
    io.text("name", e.name, d.name);
    io.number("left", e.left, d.left);
    io.number("top", e.top, d.top);
    io.number("width", e.width, d.width);
    io.number("height", e.height, d.height);
    io.boolean("visible", e.visible, d.visible);
    io.text("text", e.text, d.text);
    io.text("pipeline", e.pipeline, d.pipeline);
    io.text("field", e.field, d.field);
    io.text("format", e.format, d.format);
    io.object("font", e.font, d.font);
    io.choice("align", e.align, d.align, alignments);
    io.color("background", e.background, d.background);
    io.boolean("stretch", e.stretch, d.stretch);
    io.choice("system", e.system, d.system, systemValues);
    io.choice("calc", e.calc, d.calc, calcFunctions);
    io.text("resetGroup", e.resetGroup, d.resetGroup);
    io.picture("image", e.image, d.image);
    io.choice("fit", e.fit, d.fit, imageFits);
    io.choice("shape", e.shape, d.shape, shapeKinds);
    io.number("penWidth", e.penWidth, d.penWidth);
    io.color("penColor", e.penColor, d.penColor);
    io.color("fill", e.fill, d.fill);
    io.boolean("stretchToBand", e.stretchToBand, d.stretchToBand);
    io.text("checkedValue", e.checkedValue, d.checkedValue);
}

template<class Io, Describes<Band> T> void describe(Io &io, T &b, const Band &d)
{
    io.text("name", b.name, d.name);
    io.number("height", b.height, d.height);
    io.boolean("autoHeight", b.autoHeight, d.autoHeight);
    io.boolean("visible", b.visible, d.visible);
    io.color("background", b.background, d.background);
    io.list("elements", b.elements);
    io.list("subReports", b.subReports);
}

template<class Io, Describes<Group> T> void describe(Io &io, T &g, const Group &d)
{
    io.text("name", g.name, d.name);
    io.text("field", g.field, d.field);
    io.boolean("newPage", g.newPage, d.newPage);
    io.boolean("resetPageNumber", g.resetPageNumber, d.resetPageNumber);
    io.boolean("reprintHeader", g.reprintHeader, d.reprintHeader);
    io.optionalObject("header", g.header);
    io.optionalObject("footer", g.footer);
}

// Adds its keys to the object of the caller instead of opening one of its own, which is why it is
// not a describe() overload. The keys share one level with those of the sub-report or the report,
// so a new key must not be used by either: Writer would overwrite one value with the other.
template<class Io, Describes<Section> T> void describeSection(Io &io, T &s, const Section &d)
{
    io.text("pipeline", s.pipeline, d.pipeline);
    io.optionalObject("title", s.title);
    io.optionalObject("columnHeader", s.columnHeader);
    io.list("groups", s.groups);
    io.optionalObject("detail", s.detail);
    io.optionalObject("summary", s.summary);
}

template<class Io, Describes<SubReport> T> void describe(Io &io, T &s, const SubReport &d)
{
    io.text("name", s.name, d.name);
    io.number("left", s.left, d.left);
    io.boolean("visible", s.visible, d.visible);
    // A sub-report's body holds bands, and bands hold sub-reports, so the nesting goes as deep as
    // the definition does.
    describeSection(io, s.body, d.body);
}

template<class Io, Describes<PageSetup> T> void describe(Io &io, T &p, const PageSetup &d)
{
    io.number("width", p.paperWidth, d.paperWidth);
    io.number("height", p.paperHeight, d.paperHeight);
    io.boolean("landscape", p.landscape, d.landscape);
    io.number("marginLeft", p.marginLeft, d.marginLeft);
    io.number("marginTop", p.marginTop, d.marginTop);
    io.number("marginRight", p.marginRight, d.marginRight);
    io.number("marginBottom", p.marginBottom, d.marginBottom);
}

// The root of the description: both parseTemplate() and serializeTemplate() start here and reach
// the other structs through it.
template<class Io, Describes<ReportDefinition> T> void describe(Io &io, T &r, const ReportDefinition &d)
{
    io.text("name", r.name, d.name);
    io.object("page", r.page, d.page);
    io.boolean("pageHeaderOnFirstPage", r.pageHeaderOnFirstPage, d.pageHeaderOnFirstPage);
    io.boolean("pageFooterOnLastPage", r.pageFooterOnLastPage, d.pageFooterOnLastPage);
    io.boolean("printWhenEmpty", r.printWhenEmpty, d.printWhenEmpty);
    io.optionalObject("pageHeader", r.pageHeader);
    io.optionalObject("pageFooter", r.pageFooter);
    describeSection(io, r.body, d.body);
}

int lineOf(const QByteArray &text, int offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace

// Syntax errors are reported by line. Once the text is parsed the lines are lost, so errors in the
// content are reported by the path of the key. On failure the definition is empty, never half
// filled.
TemplateResult parseTemplate(const QByteArray &text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt,
                QStringLiteral("line %1: %2").arg(lineOf(text, parseError.offset)).arg(parseError.errorString())};
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("a report template is a JSON object")};
    try {
        // The empty path makes top-level keys appear in messages without a leading dot.
        return {Reader::read<ReportDefinition>(document.object(), QString()), QString()};
    } catch (const TemplateError &error) {
        return {std::nullopt, error.message};
    }
}

// QJsonObject keeps its keys sorted, so the text lists them alphabetically and not in the order of
// the describe() functions.
QByteArray serializeTemplate(const ReportDefinition &definition)
{
    return QJsonDocument(Writer::write(definition)).toJson(QJsonDocument::Indented);
}

} // namespace zelta::reports
