#ifndef PAGEMETHODS_H
#define PAGEMETHODS_H

#include <QMultiHash>
#include <QString>

#include <initializer_list>

// The calls a view takes from its page: each method by name with the types
// of its values, in the type letters the page object sends them with
// (CefPageBridge):
//   s text, b true or false, i whole number, d any number (a whole one too),
//   n null (or a value the page object cannot send), v any value (the view
//   checks it itself).
// A letter followed by '*' stands for any count of such values, none
// included. A method that comes in several forms is listed once per form.
// An empty table takes nothing.
class PageMethods
{
public:
    struct Method
    {
        const char* name;
        const char* types;
    };

    PageMethods() = default;
    PageMethods(std::initializer_list<Method> methods);

    // Adds one form of a method.
    void take(const QString& method, const QString& types);

    // Whether a call of the method whose values have these type letters is
    // one the table lists.
    bool takes(const QString& method, const QString& valueTypes) const;
    bool isEmpty() const { return m_forms.isEmpty(); }

    // Whether values of these type letters fit one form.
    static bool fits(const QString& form, const QString& valueTypes);

private:
    QMultiHash<QString, QString> m_forms;
};

#endif // PAGEMETHODS_H
