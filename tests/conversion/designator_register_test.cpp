#include "conversion/designator_register.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "reference/reference_designators.h"

namespace ferrovane {
namespace {

// Designators of every size up to well past the seven bytes that are their
// own key, from a few bytes (NUL and bytes above 127 among them), so that
// many differ in one byte or in their size alone; thousands of them, so
// that the table grows many times while pins of known ones are looked up;
// each is found at the place of its first coming.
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
  test::ReferenceRegister plain;
  // Each designator's place: the order it first came in.
  std::map<std::string, std::size_t> places;
  for (std::size_t line = 1; line <= 60000; ++line) {
    const std::string& designator = designators[random() % designators.size()];
    const auto place = places.find(designator);
    ASSERT_EQ(registered.Find(designator),
              place == places.end() ? DesignatorRegister::kNone : place->second)
        << line;
    places.emplace(designator, places.size());
    if (random() % 4 == 0) {
      ASSERT_EQ(registered.Declare(designator, line), plain.Declare(designator, line)) << line;
    } else {
      const std::string pin = designator + "." + std::to_string(line);
      // As a reader's line holds the pin, with bytes after it.
      const std::string read = pin + std::string(8, ' ');
      registered.Use(std::string_view(read).substr(0, designator.size()),
                     std::string_view(read).substr(0, pin.size()), line);
      plain.Use(designator, pin, line);
    }
  }
  EXPECT_EQ(test::UnknownsOf(registered), plain.Unknowns());
  for (const auto& [designator, place] : places) ASSERT_EQ(registered.Find(designator), place);
}

}  // namespace
}  // namespace ferrovane
