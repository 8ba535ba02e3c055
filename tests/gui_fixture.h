#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>

#include "tests/modal_script.h"
#include "tests/test_files.h"

// Lets failed expectations show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ferrovane::test {

// Starts the program's windows as the desktop program does, with the main
// window shown, and takes them down after each test.
class GuiTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TempDir dir;
};

// Steps for a ModalScript.
ModalScript::Step ChooseFile(const std::string& path);
ModalScript::Step CancelDialog();
// Sets the footprint dialog's text, then answers it: "ok", "enter", "stop"
// or "close" (the close box).
ModalScript::Step AnswerFootprint(const QString& text, const std::string& how);

}  // namespace ferrovane::test
