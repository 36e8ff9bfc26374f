#ifndef FINITENUMBERS_H
#define FINITENUMBERS_H

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Pages may report not-a-number or an infinity (a division by zero in the
// page, a view not yet laid out). Such a number cannot be stored: the project
// file would hold a value its reader refuses, and the tour would show nothing.
// The model's edits take only finite numbers.
inline bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

#endif // FINITENUMBERS_H
