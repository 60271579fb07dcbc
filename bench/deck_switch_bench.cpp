// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "catalogue/card_pictures.h"
#include "catalogue/data.h"
#include "ui/CardView.h"
#include "ui/Velomira36.h"

#include <QApplication>

#include <turbojpeg.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

ui::Velomira36* program = nullptr;
std::vector<int>* recording = nullptr;
// The pictures one switch to each of the two decks loads, in order.
std::vector<int> loadsPerDeck[2];
constexpr int SwitchDecks[2] = {1, 0};

// The switch with the pictures it shows decoded: the views decode theirs when
// they are next painted, which is the same work, so it is taken here.
void SwitchDeck(int deck)
{
    program->Form1->reading().chooseDeck(deck); // what choosing it in the deck box does
    for (int p = 1; p <= 10; ++p)
        benchmark::DoNotOptimize(program->Form1->findChild<ui::CardView*>(QStringLiteral("Image%1").arg(p))->picture());
}

// A user's deck switch, back and forth between the first two decks.
void DeckSwitch(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        SwitchDeck(SwitchDecks[i]);
        i ^= 1;
    }
}
BENCHMARK(DeckSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: libjpeg-turbo alone, decoding the same pictures into a buffer that is already there.
void RawDeckSwitchDecompress(benchmark::State& state)
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> buffer(256 * 256 * 3);
    int i = 0;
    for (auto _ : state) {
        for (int id : loadsPerDeck[i]) {
            const auto data = catalogue::cardPictureData(id);
            const auto size = catalogue::pictureSize(id);
            tjDecompress2(handle, data.data(), static_cast<unsigned long>(data.size()), buffer.data(), size.width, 0,
                          size.height, TJPF_RGB, TJFLAG_ACCURATEDCT);
            benchmark::DoNotOptimize(buffer.data());
        }
        i ^= 1;
    }
    tjDestroy(handle);
}
BENCHMARK(RawDeckSwitchDecompress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ui::PrepareApplication();
    ui::Services services = ui::DefaultServices();
    services.loadImage = [load = services.loadImage](int id) {
        if (recording)
            recording->push_back(id);
        return load(id);
    };
    // The recording is for one thread, and the switch is timed with its decoding on this one.
    services.loadsOnAnyThread = false;
    auto velomira = std::make_unique<ui::Velomira36>(services);
    program = velomira.get();
    program->show();
    for (int i = 0; i < 2; ++i) {
        recording = &loadsPerDeck[i];
        SwitchDeck(SwitchDecks[i]);
    }
    recording = nullptr;
    std::printf("a deck switch loads %zu and %zu pictures\n", loadsPerDeck[0].size(), loadsPerDeck[1].size());
    return bench::runWithRatios(argc, argv, {{"deck-switch", "DeckSwitch", "RawDeckSwitchDecompress", 2.0}});
}
