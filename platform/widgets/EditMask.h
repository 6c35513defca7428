// Edit masks in the windows' syntax ("!99/99/0000;1;_": mask, save-literals flag, blank character)
// and their translation into a Qt input mask. The two syntaxes differ: in the windows' '0' is a
// required digit and '9' an optional one, the reverse of Qt; 'L'/'l' are letters (Qt 'A'/'a'), 'A'/'a'
// letters or digits (Qt 'N'/'n'), 'C'/'c' any character (Qt 'X'/'x'); '_' stands for a blank.
#pragma once

#include <QList>
#include <QString>

namespace zelta::widgets {

class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString &text);

    bool isEmpty() const { return m_slots.isEmpty(); }
    const QString &text() const { return m_text; }
    // The mask for QLineEdit::setInputMask, with the mask's own blank character.
    const QString &inputMask() const { return m_inputMask; }
    bool savesLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }

    // The field value for what the edit shows (QLineEdit::displayText): blanks become spaces, literals are
    // left out unless the mask saves them, trailing spaces are dropped; a text with no input is empty.
    QString valueFromText(const QString &displayed) const;
    // True when every required position holds a character, or when nothing at all was typed.
    bool accepts(const QString &displayed) const;
    // Whether `c`, typed at `position`, goes in as the windows' mask lets it: into the next input position
    // if its class takes it (a digit for '0', '9' and '#', a letter for 'L', ...), or over a literal it
    // equals. A character that does not fit is refused there, never carried further along the mask.
    bool takes(int position, QChar c) const;
    // A stored value as the mask shows it: its characters fill the input positions in order and the
    // literals stand between them (a literal already in the value at its place is taken as that
    // literal). A value with more characters than the mask has inputs is returned as it is.
    QString formatText(const QString &value) const;

private:
    struct Slot
    {
        bool literal = false;
        bool required = false;
        QChar character; // the literal itself, or the windows' mask character
    };

    bool hasInput(const QString &displayed) const;

    QString m_text;
    QString m_inputMask;
    QList<Slot> m_slots;
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};

} // namespace zelta::widgets
