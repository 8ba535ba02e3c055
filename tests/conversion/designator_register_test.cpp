#include "conversion/designator_register.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace ferrovane {
namespace {

// What the register must answer, kept the plain way: every designator by
// its text.
struct PlainRegister {
  struct Seen {
    std::size_t order;
    std::size_t declared = 0;
    std::size_t firstUse = 0;
    std::string pin;
  };
  std::map<std::string, Seen> seen;

  Seen& Of(const std::string& designator) {
    return seen.try_emplace(designator, Seen{seen.size(), 0, 0, {}}).first->second;
  }
  std::size_t Declare(const std::string& designator, std::size_t line) {
    Seen& entry = Of(designator);
    if (entry.declared != 0) return entry.declared;
    entry.declared = line;
    return 0;
  }
  void Use(const std::string& designator, const std::string& pin, std::size_t line) {
    const bool isNew = !seen.contains(designator);
    Seen& entry = Of(designator);
    if (isNew) entry = {entry.order, 0, line, pin};
  }
  std::vector<std::string> Unknowns() const {
    std::map<std::size_t, std::string> inOrder;
    for (const auto& [designator, entry] : seen) {
      if (entry.declared == 0 && entry.firstUse != 0)
        inOrder[entry.order] = std::to_string(entry.firstUse) + " " + entry.pin + " " + designator;
    }
    std::vector<std::string> unknowns;
    for (auto& [order, text] : inOrder) unknowns.push_back(text);
    return unknowns;
  }
};

std::vector<std::string> UnknownsOf(const DesignatorRegister& designators) {
  std::vector<std::string> unknowns;
  for (const auto& unknown : designators.Unknowns())
    unknowns.push_back(std::to_string(unknown.line) + " " + unknown.pin + " " +
                       std::string(unknown.designator));
  return unknowns;
}

// Designators of every size up to well past the seven bytes that are their
// own key, from a few bytes (NUL and bytes above 127 among them), so that
// many differ in one byte or in their size alone; thousands of them, so
// that the table grows many times while pins of known ones are looked up.
TEST(DesignatorRegister, AnswersAsAPlainMapOfDesignators) {
  std::mt19937 random(20261217);
  const std::string alphabet("U1\0\xC4.", 5);
  std::vector<std::string> designators;
  for (std::size_t size = 0; size <= 20; ++size) {
    for (int i = 0; i < 400; ++i) {
      std::string designator;
      for (std::size_t at = 0; at < size; ++at) designator += alphabet[random() % alphabet.size()];
      designators.push_back(designator);
    }
  }
  DesignatorRegister registered;
  PlainRegister plain;
  for (std::size_t line = 1; line <= 60000; ++line) {
    const std::string& designator = designators[random() % designators.size()];
    if (random() % 4 == 0) {
      ASSERT_EQ(registered.Declare(designator, line), plain.Declare(designator, line)) << line;
    } else {
      const std::string pin = designator + "." + std::to_string(line);
      registered.Use(designator, pin, line);
      plain.Use(designator, pin, line);
    }
  }
  EXPECT_EQ(UnknownsOf(registered), plain.Unknowns());
}

}  // namespace
}  // namespace ferrovane
