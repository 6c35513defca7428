// The Enter-key rule that every base window carries in one of three variants: Enter moves the focus to
// the next control; in a data grid it moves to the next column (after the last, back to the first) and
// the grid gets the key as well; in a memo it starts a new line (variant A only).
#pragma once

class QChar;
class QWidget;

namespace zelta::windows {

enum class EnterVariant {
    WithMemo,    // A: a memo keeps its Enter
    WithoutMemo, // B: Enter leaves a memo as well
    Tolerant,    // C: as B, only with a focused control, and an error while the focus moves is dropped
};

void enterKeyRule(QWidget *window, QChar &key, EnterVariant variant);

} // namespace zelta::windows
