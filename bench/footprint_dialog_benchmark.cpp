// What the footprint dialog does between two keys: finding the entry a name
// gives and drawing its footprint; and what Alt+P costs, filtering a long
// list by a part's pins.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "library/footprint_library.h"
#include "ui/combo_box_footprint_list.h"
#include "ui/footprint_view.h"
#include "ui/pin_summary.h"

namespace ferrovane {
namespace {

// A dual-in-line footprint with an outline, as libraries draw them.
std::shared_ptr<const Footprint> DualInLine(int pins) {
  auto footprint = std::make_shared<Footprint>("DIP" + std::to_string(pins));
  for (int pin = 1; pin <= pins; ++pin) {
    const bool left = pin <= pins / 2;
    const int row = left ? pin - 1 : pins - pin;
    footprint->pads.push_back({layer::kMultiLayer, left ? 0 : 300, -100 * row, 60, 60, 32,
                               pin == 1 ? 2 : 1, 0, std::to_string(pin)});
  }
  footprint->tracks = {{layer::kTopOverlay, 50, 50, 250, 50, 10}};
  footprint->arcs = {{layer::kTopOverlay, 150, 50, 25, 12, 10}};
  return footprint;
}

// `count` entries, one in fifty with a drawing of 8 to 64 pads, the rest bare
// names, sorted as a read leaves them.
std::vector<FootprintEntry> Entries(std::size_t count) {
  std::vector<FootprintEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = "FP" + std::to_string(i);
    name.resize(12, ' ');
    if (i % 50 == 0) {
      entries.emplace_back(name, DualInLine(8 + static_cast<int>(i / 50 % 29) * 2));
    } else {
      entries.emplace_back(name);
    }
  }
  return entries;
}

void BM_FindAndDrawTheNamedFootprint(benchmark::State& state) {
  const std::vector<FootprintEntry> entries = Entries(static_cast<std::size_t>(state.range(0)));
  ui::FootprintView view;
  view.resize(366, 150);
  QImage image(view.size(), QImage::Format_RGB32);
  const std::string last = entries.back().name;
  for (auto _ : state) {
    // The name last in the list: the whole list is looked through.
    const FootprintEntry* entry = FindEntry(entries, last);
    view.ShowFootprint(entry && entry->footprint ? entry->footprint : DualInLine(16));
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FindAndDrawTheNamedFootprint)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ShowOnlyFootprintsWithEveryPin(benchmark::State& state) {
  QComboBox comboBox;
  comboBox.setEditable(true);
  ui::ComboBoxFootprintList list(&comboBox);
  list.ReplaceEntries(Entries(static_cast<std::size_t>(state.range(0))));
  std::vector<std::string> pins;
  for (int pin = 1; pin <= 16; ++pin) pins.push_back(std::to_string(pin));
  for (auto _ : state) {
    list.ShowOnly([&pins](const FootprintEntry& entry) {
      return entry.footprint && ui::HasPadForEveryPin(*entry.footprint, pins);
    });
    benchmark::DoNotOptimize(comboBox.count());
    list.ShowOnly(nullptr);
  }
}
BENCHMARK(BM_ShowOnlyFootprintsWithEveryPin)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrovane
