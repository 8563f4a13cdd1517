#include "platform/NumberFormat.h"

namespace nimbrel {
namespace {

int decimalsOf(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::OneDecimal:
        return 1;
    case NumberPattern::TwoDecimals:
        return 2;
    case NumberPattern::Whole:
    case NumberPattern::TwoDigits:
        return 0;
    }
    return 0;
}

bool isAllZeroDigits(const QString& digits) {
    for (const QChar c : digits)
        if (c.isDigit() && c != u'0')
            return false;
    return true;
}

} // namespace

QString formatNumber(double value, NumberPattern pattern, const QLocale& locale) {
    QString text = QString::number(value, 'f', decimalsOf(pattern));
    bool negative = text.startsWith(u'-');
    if (negative) {
        text.remove(0, 1);
        negative = !isAllZeroDigits(text);
    }
    if (pattern == NumberPattern::TwoDigits && text.size() < 2)
        text.prepend(u'0');
    const QString point = locale.decimalPoint();
    if (point != QStringLiteral("."))
        text.replace(u'.', point);
    return negative ? locale.negativeSign() + text : text;
}

} // namespace nimbrel
