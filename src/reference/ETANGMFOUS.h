// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QIcon;

namespace nimbrel::reference {

// How to read an ETA or NGM FOUS bulletin: the sample bulletin with a tool tip on every line,
// and what each code group of its data heading means.
class ETANGMFOUS : public QWidget {
    Q_OBJECT

public:
    explicit ETANGMFOUS(const QIcon& icon);
};

} // namespace nimbrel::reference
