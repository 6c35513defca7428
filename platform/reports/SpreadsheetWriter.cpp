// libxlsxwriter writes the zip container through the system's minizip, whose function names (zipOpen3
// and others) QuaZip's own copy of minizip exports too, with other signatures. Linked the usual way,
// libxlsxwriter's calls would bind to whichever copy the process loaded first, and crash once QuaZip
// (Word documents) is loaded. So the library is opened at run time with its own dependencies searched
// first (RTLD_DEEPBIND), kept out of the global scope (RTLD_LOCAL), and its functions are taken by name.
// AddressSanitizer refuses RTLD_DEEPBIND (its interceptors would be bypassed), so a sanitizer build opens
// the library in a link-map namespace of its own instead, where QuaZip's copy is not visible either.
#include "platform/reports/SpreadsheetWriter.h"

#include "platform/settings/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <vector>
#include <xlsxwriter.h>

namespace zelta::reports {

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELTA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZELTA_ADDRESS_SANITIZER 1
#endif

void *openXlsxWriter()
{
    constexpr const char *name = "libxlsxwriter.so." LXW_SOVERSION;
#ifdef ZELTA_ADDRESS_SANITIZER
    return dlmopen(LM_ID_NEWLM, name, RTLD_NOW | RTLD_LOCAL);
#else
    return dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
#endif
}

struct XlsxLibrary
{
    decltype(&workbook_new) workbookNew = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&workbook_add_format) addFormat = nullptr;
    decltype(&format_set_num_format) setNumFormat = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_write_datetime) writeDateTime = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;
    decltype(&workbook_close) close = nullptr;
    decltype(&lxw_workbook_free) free = nullptr;
    decltype(&lxw_strerror) errorText = nullptr;
    QString loadError;

    // The library, loaded once; check loadError before use.
    static const XlsxLibrary &instance()
    {
        static const XlsxLibrary library = load();
        return library;
    }

private:
    static XlsxLibrary load()
    {
        XlsxLibrary api;
        void *handle = openXlsxWriter();
        if (!handle) {
            api.loadError = QString::fromLocal8Bit(dlerror());
            return api;
        }
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            if (!function && api.loadError.isEmpty())
                api.loadError = QStringLiteral("libxlsxwriter lacks %1").arg(QLatin1String(name));
        };
        resolve(api.workbookNew, "workbook_new");
        resolve(api.addWorksheet, "workbook_add_worksheet");
        resolve(api.addFormat, "workbook_add_format");
        resolve(api.setNumFormat, "format_set_num_format");
        resolve(api.writeString, "worksheet_write_string");
        resolve(api.writeNumber, "worksheet_write_number");
        resolve(api.writeDateTime, "worksheet_write_datetime");
        resolve(api.setColumn, "worksheet_set_column");
        resolve(api.close, "workbook_close");
        resolve(api.free, "lxw_workbook_free");
        resolve(api.errorText, "lxw_strerror");
        return api; // the library stays loaded for the life of the process
    }
};

constexpr double minimumColumnWidth = 10;

lxw_datetime toSpreadsheet(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

} // namespace

// libxlsxwriter writes the workbook into a file it names itself: it goes into a private folder beside
// the target first and is then written over the target all or nothing.
struct SpreadsheetWriter::State
{
    const XlsxLibrary &xlsx = XlsxLibrary::instance();
    QString target;
    std::unique_ptr<QTemporaryDir> staging;
    lxw_workbook *workbook = nullptr;
    std::vector<lxw_worksheet *> sheets;
    QHash<QString, lxw_format *> formats;
    QString error;

    lxw_worksheet *sheet(int index)
    {
        if (index >= 0 && index < int(sheets.size()))
            return sheets[index];
        if (error.isEmpty())
            error = QStringLiteral("There is no sheet %1").arg(index);
        return nullptr;
    }

    lxw_format *numberFormat(const QString &pattern)
    {
        lxw_format *&format = formats[pattern];
        if (!format) {
            format = xlsx.addFormat(workbook);
            xlsx.setNumFormat(format, pattern.toUtf8().constData());
        }
        return format;
    }

    void check(lxw_error result)
    {
        if (result != LXW_NO_ERROR && error.isEmpty())
            error = QString::fromUtf8(xlsx.errorText(result));
    }

    QString stagedFile() const { return staging->filePath(QStringLiteral("workbook.xlsx")); }

    // Copies the workbook libxlsxwriter wrote over the target.
    void replaceTarget()
    {
        const QString staged = stagedFile();
        const settings::WriteResult written = settings::writePrivateFile(target, [&staged](QFile &file) {
            QFile workbook(staged);
            if (!workbook.open(QIODevice::ReadOnly))
                return workbook.errorString();
            const QByteArray bytes = workbook.readAll();
            return file.write(bytes) == bytes.size() ? QString() : file.errorString();
        });
        error = written.error();
    }
};

SpreadsheetWriter::SpreadsheetWriter(const QString &fileName) : m_state(std::make_unique<State>())
{
    m_state->target = fileName;
    if (!m_state->xlsx.loadError.isEmpty()) {
        m_state->error = m_state->xlsx.loadError;
        return;
    }
    const QFileInfo target(fileName);
    m_state->staging = std::make_unique<QTemporaryDir>(target.absoluteDir().filePath(QStringLiteral(".xlsx-XXXXXX")));
    if (!m_state->staging->isValid()) {
        m_state->error = QStringLiteral("cannot write %1: %2").arg(fileName, m_state->staging->errorString());
        return;
    }
    m_state->workbook = m_state->xlsx.workbookNew(m_state->stagedFile().toUtf8().constData());
    if (!m_state->workbook)
        m_state->error = QStringLiteral("The spreadsheet cannot be created");
}

SpreadsheetWriter::~SpreadsheetWriter()
{
    if (m_state->workbook)
        m_state->xlsx.free(m_state->workbook); // never saved: nothing is written
}

int SpreadsheetWriter::addSheet(const QString &name)
{
    if (!m_state->workbook)
        return -1;
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet *sheet = m_state->xlsx.addWorksheet(m_state->workbook, name.isEmpty() ? nullptr : utf8.constData());
    if (!sheet) {
        if (m_state->error.isEmpty())
            m_state->error = QStringLiteral("Invalid sheet name \"%1\"").arg(name);
        return -1;
    }
    m_state->sheets.push_back(sheet);
    return int(m_state->sheets.size()) - 1;
}

void SpreadsheetWriter::writeText(int sheet, int row, int column, const QString &text)
{
    if (lxw_worksheet *s = m_state->sheet(sheet))
        m_state->check(
            m_state->xlsx.writeString(s, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr));
}

void SpreadsheetWriter::writeNumber(int sheet, int row, int column, double value)
{
    if (lxw_worksheet *s = m_state->sheet(sheet))
        m_state->check(m_state->xlsx.writeNumber(s, lxw_row_t(row), lxw_col_t(column), value, nullptr));
}

void SpreadsheetWriter::writeInteger(int sheet, int row, int column, qint64 value)
{
    if (lxw_worksheet *s = m_state->sheet(sheet))
        m_state->check(m_state->xlsx.writeNumber(s, lxw_row_t(row), lxw_col_t(column), double(value),
                                                 m_state->numberFormat(QStringLiteral("0"))));
}

void SpreadsheetWriter::writeDateTime(int sheet, int row, int column, const QDateTime &value, const QString &format)
{
    lxw_worksheet *s = m_state->sheet(sheet);
    if (!s)
        return;
    lxw_datetime when = toSpreadsheet(value);
    m_state->check(
        m_state->xlsx.writeDateTime(s, lxw_row_t(row), lxw_col_t(column), &when, m_state->numberFormat(format)));
}

void SpreadsheetWriter::setColumnWidth(int sheet, int column, double characters)
{
    if (lxw_worksheet *s = m_state->sheet(sheet))
        m_state->check(m_state->xlsx.setColumn(s, lxw_col_t(column), lxw_col_t(column), characters, nullptr));
}

bool SpreadsheetWriter::save(QString *error)
{
    // A workbook whose sheets or cells failed is not written over the target.
    if (m_state->workbook && m_state->error.isEmpty()) {
        const lxw_error closed = m_state->xlsx.close(m_state->workbook);
        m_state->workbook = nullptr;
        if (closed == LXW_NO_ERROR)
            m_state->replaceTarget();
        else
            m_state->error = QStringLiteral("cannot write %1: %2")
                                 .arg(m_state->target, QString::fromUtf8(m_state->xlsx.errorText(closed)));
    }
    m_state->staging.reset(); // the workbook is in the target now, or given up
    if (error)
        *error = m_state->error;
    return m_state->error.isEmpty();
}

void writeRows(SpreadsheetWriter &writer, int sheet, RowSource &rows)
{
    const int columns = rows.fieldCount();
    for (int c = 0; c < columns; ++c) {
        writer.writeText(sheet, 0, c, rows.displayName(c));
        writer.setColumnWidth(sheet, c, std::max(minimumColumnWidth, rows.displayName(c).size() + 2.0));
    }
    int row = 1;
    for (rows.first(); !rows.eof(); rows.next(), ++row) {
        for (int c = 0; c < columns; ++c) {
            const db::Value value = rows.value(c);
            if (value.isNull())
                continue;
            switch (rows.fieldKind(c)) {
            case FieldKind::Float: writer.writeNumber(sheet, row, c, value.toDouble()); break;
            case FieldKind::Integer: writer.writeInteger(sheet, row, c, value.toInteger()); break;
            case FieldKind::Date:
            case FieldKind::DateTime: {
                const QDateTime when = value.toDateTime();
                const bool dateOnly = when.time() == QTime(0, 0);
                writer.writeDateTime(sheet, row, c, when,
                                     dateOnly ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                break;
            }
            case FieldKind::Text:
            case FieldKind::Blob: writer.writeText(sheet, row, c, rows.displayText(c)); break;
            }
        }
    }
}

} // namespace zelta::reports
