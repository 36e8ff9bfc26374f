#ifndef PLAINTEXTTIP_H
#define PLAINTEXTTIP_H

#include <QString>

// A tooltip is taken as markup whenever its text looks like markup, and
// markup pulls in the pictures it names, local files included. Names and
// paths the user or a file supplies go through here before they become a
// tooltip, so that they are shown as written.
namespace PlainTextTip {

// The text itself when it cannot be taken for markup; otherwise markup that
// shows exactly the text.
QString of(const QString& text);

} // namespace PlainTextTip

#endif // PLAINTEXTTIP_H
