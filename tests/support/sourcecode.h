#pragma once

#include <QString>

namespace zlvtest {

enum class LiteralText { Blanked, FirstCharacterKept };

// The code alone: comments and the text inside string and character literals
// become blanks, lines and columns stay where they are, so that a search of
// the code finds no word of a comment or a message. With FirstCharacterKept a
// literal keeps its first character, so that an open mode such as "w" can
// still be seen.
QString codeOnly(const QString& source, LiteralText literals = LiteralText::Blanked);

} // namespace zlvtest
