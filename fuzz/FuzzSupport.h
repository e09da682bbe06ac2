#pragma once
// Shared pieces of the fuzz targets: a failed invariant aborts with a note,
// and message boxes are collected instead of shown.

#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)

class CollectingMessageBox : public IMessageBox {
public:
    CollectingMessageBox() { SetMessageBox(this); }
    ~CollectingMessageBox() override { SetMessageBox(nullptr); }
    int Show(const std::string& strText, const std::string&, MbIcon, MbButtons buttons) override
    {
        texts.push_back(strText);
        return buttons == MbButtons::YesNo ? IDNO : IDOK;
    }
    std::vector<std::string> texts;
};
