// SPDX-License-Identifier: MIT
#pragma once

#include "ButtonClick.h"
#include "RecordingSink.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

// A calculator page on its own, its controls reached by name and its messages recorded.
template <typename Page> class PageHarness : public ::testing::Test {
protected:
    QString text(const char* name) const {
        if (auto* label = page.template findChild<QLabel*>(name))
            return label->text();
        return box(name)->text();
    }
    QLineEdit* box(const char* name) const { return page.template findChild<QLineEdit*>(name); }
    void type(const char* name, const QString& text) { box(name)->setText(text); }
    void click(const char* name) { clickButton(page.template findChild<QAbstractButton*>(name)); }
    bool isChecked(const char* name) const {
        return page.template findChild<QAbstractButton*>(name)->isChecked();
    }
    QStringList texts(std::initializer_list<const char*> names) const {
        QStringList all;
        for (const char* name : names)
            all << text(name);
        return all;
    }

    RecordingSink sink;
    Page page{sink};
};
