#ifndef PLACEHOLDERADDRESS_H
#define PLACEHOLDERADDRESS_H

#include <QString>

// Addresses on names reserved never to resolve (".invalid", ".test",
// ".example"), as the program's stand-in addresses are, and stand-in
// telephone numbers: the tour leaves out the menu and right-click entries
// that lead there, so the pages that edit them mark them.
namespace PlaceholderAddress {

// A web address (with or without its scheme) or a mail address, as typed.
bool leadsNowhere(const QString& address);

// A telephone number of seven digits or more with nothing but zeros after
// its first group, as the program's stand-in number (400-000-0000) is.
bool isStandInNumber(const QString& number);

} // namespace PlaceholderAddress

#endif // PLACEHOLDERADDRESS_H
