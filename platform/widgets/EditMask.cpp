/*
 * Translates an edit mask from the windows' syntax into Qt's and interprets text displayed under
 * it. The constructor walks the mask once, building the Qt mask and one slot for each displayed
 * position; the other methods match text to those slots by index. formatText() lays a stored value
 * out for display, valueFromText() turns the displayed text back into a value, and accepts()
 * checks the required positions.
 */
#include "platform/widgets/EditMask.h"

namespace zelta::widgets {
namespace {

// An input character of the windows' syntax and what it becomes in Qt's.
struct InputRule
{
    char windows;
    char qt;
    bool required;
};

// The digits trade places: here 0 requires a digit and 9 allows one, while in Qt 9 requires and 0
// allows. Copied unchanged, they would mean the opposite.
constexpr InputRule InputRules[] = {
    {'0', '9', true}, {'9', '0', false}, {'#', '#', false}, {'L', 'A', true},  {'l', 'a', false},
    {'A', 'N', true}, {'a', 'n', false}, {'C', 'X', true},  {'c', 'x', false},
};

const InputRule *inputRule(QChar c)
{
    for (const InputRule &rule : InputRules)
        if (c == QLatin1Char(rule.windows))
            return &rule;
    return nullptr;
}

// Characters that Qt's mask syntax reserves; as literals they need a backslash.
bool reservedInQt(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;\\[]{}").contains(c);
}

// The mask's fields split at the unescaped semicolons: mask, save-literals flag, blank character.
QStringList fieldsOf(const QString &text)
{
    QStringList fields{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            // The backslash stays, so the constructor still sees a literal: 00\;00;0 splits into
            // 00\;00 and 0.
            fields.last() += c;
            fields.last() += text[++i];
        } else if (c == u';')
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

} // namespace

EditMask::EditMask(const QString &text) : m_text(text)
{
    const QStringList fields = fieldsOf(text);
    const QString &mask = fields[0];
    if (fields.size() > 1)
        m_saveLiterals = fields[1].trimmed() != u'0';
    if (fields.size() > 2 && !fields[2].isEmpty())
        m_blank = fields[2][0];

    auto literal = [this](QChar c) {
        m_slots.append({true, false, c});
        // The backslash goes into the Qt mask only; it takes no position on screen and so gets no
        // slot.
        if (reservedInQt(c))
            m_inputMask += u'\\';
        m_inputMask += c;
    };
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (const InputRule *rule = inputRule(c)) {
            m_slots.append({false, rule->required, c});
            m_inputMask += QLatin1Char(rule->qt);
        } else if (c == u'>')
            m_inputMask += u'>';
        else if (c == u'<') {
            // The pair <> ends case conversion, which Qt writes as an exclamation mark; the extra
            // step skips the second character.
            const bool caseOff = i + 1 < mask.size() && mask[i + 1] == u'>';
            m_inputMask += caseOff ? u'!' : u'<';
            i += caseOff ? 1 : 0;
        } else if (c == u'!')
            continue; // trims leading blanks; nothing to translate
        else if (c == u'\\' && i + 1 < mask.size())
            literal(mask[++i]);
        else if (c == u'_')
            literal(u' ');
        else
            literal(c);
    }
    // For example, 99/99/0000;1;_ becomes 00/00/9999;_ here.
    if (!m_slots.isEmpty())
        m_inputMask += u';' + QString(m_blank);
}

bool EditMask::hasInput(const QString &displayed) const
{
    for (qsizetype i = 0; i < m_slots.size() && i < displayed.size(); ++i)
        if (!m_slots[i].literal && displayed[i] != m_blank && displayed[i] != u' ')
            return true;
    return false;
}

bool EditMask::takes(int position, QChar c) const
{
    // The first input slot from position on decides, and literals before it match only themselves:
    // under 00/00 at position 2, both a slash and a digit are taken.
    for (qsizetype i = std::max(0, position); i < m_slots.size(); ++i) {
        const Slot &slot = m_slots[i];
        if (slot.literal) {
            if (slot.character == c)
                return true;
            continue;
        }
        switch (slot.character.toLatin1()) {
        case '0':
        case '9': return c.isDigit();
        case '#': return c.isDigit() || c == u'+' || c == u'-';
        case 'L':
        case 'l': return c.isLetter();
        case 'A':
        case 'a': return c.isLetterOrNumber();
        default: return true;
        }
    }
    return false;
}

QString EditMask::valueFromText(const QString &displayed) const
{
    if (isEmpty())
        return displayed;
    // Without this, an untouched mask that saves literals would give its bare separators as a
    // value.
    if (!hasInput(displayed))
        return {};
    QString value;
    for (qsizetype i = 0; i < m_slots.size() && i < displayed.size(); ++i) {
        const Slot &slot = m_slots[i];
        if (slot.literal) {
            if (m_saveLiterals)
                value += displayed[i];
        } else
            value += displayed[i] == m_blank ? QChar(u' ') : displayed[i];
    }
    // Only trailing blanks go; inner ones keep later characters in place, so 1_/34 becomes "1 /34"
    // when literals are saved.
    while (value.endsWith(u' '))
        value.chop(1);
    return value;
}

bool EditMask::accepts(const QString &displayed) const
{
    // A text with no input passes even when positions are required.
    if (isEmpty() || !hasInput(displayed))
        return true;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].literal || !m_slots[i].required)
            continue;
        if (i >= displayed.size() || displayed[i] == m_blank || displayed[i] == u' ')
            return false;
    }
    return true;
}

QString EditMask::formatText(const QString &value) const
{
    if (isEmpty() || value.isEmpty())
        return value;
    QString text;
    qsizetype next = 0;
    for (const Slot &slot : m_slots) {
        if (slot.literal) {
            text += slot.character;
            // A literal in the value is consumed only where it matches, so both 1234 and 12/34
            // show as 12/34 under 00/00.
            if (next < value.size() && value[next] == slot.character)
                ++next;
        } else {
            text += next < value.size() ? value[next++] : QChar(u' ');
        }
    }
    // A value too long for the mask is returned unformatted, not cut: 12345 under 00/00 stays
    // 12345.
    return next < value.size() ? value : text;
}

} // namespace zelta::widgets
