// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"

#include <turbojpeg.h>

#include <span>
#include <vector>

namespace {

// Every picture of a set through the program's own loader.
void LoadAll(benchmark::State& state, QImage (*load)(catalogue::PictureDecoder&, int))
{
    // Made once, outside the timed loop, so setting it up is not in the figure and every round
    // reuses it.
    catalogue::PictureDecoder decoder;
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            QImage image = load(decoder, id);
            // constBits() reads the pixels without detaching; bits() could add a deep copy to the
            // time if the image data were shared.
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

// The limit: libjpeg-turbo alone, decoding the same bytes into the program's
// pixel format (32 bits, the screen's), in a buffer that is already there.
void DecompressAll(benchmark::State& state, std::span<const unsigned char> (*data)(int), int scale)
{
    tjhandle handle = tjInitDecompress();
    // Room for 512 * 512 = 262144 pixels of 4 bytes; scaled width times scaled height must stay
    // within that, as nothing below checks it.
    std::vector<unsigned char> buffer(512 * 512 * 4);
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            const auto jpeg = data(id);
            const auto size = catalogue::pictureSize(id);
            // The size is the single one, so scale must fit the data set: 100 by 150 at scale 2
            // decodes as 200 by 300. Pitch 0 packs the rows, here 800 bytes each.
            tjDecompress2(handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), buffer.data(),
                          scale * size.width, 0, scale * size.height, TJPF_BGRX, TJFLAG_ACCURATEDCT);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tjDestroy(handle);
}

void PictureLoadAll(benchmark::State& state)
{
    LoadAll(state, catalogue::loadCardImage);
}
void RawDecompressAll(benchmark::State& state)
{
    DecompressAll(state, catalogue::cardPictureData, 1);
}
// The set drawn at twice the size.
void PictureLoadAll2x(benchmark::State& state)
{
    LoadAll(state, catalogue::loadCardImage2x);
}
void RawDecompressAll2x(benchmark::State& state)
{
    DecompressAll(state, catalogue::cardPictureData2x, 2);
}
// The function names become the benchmark names, which the ratios in main look up as strings;
// rename both together.
BENCHMARK(PictureLoadAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawDecompressAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PictureLoadAll2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawDecompressAll2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // A goal is only printed beside its ratio: 23 ms over 20 ms gives 1.15. Missing it leaves the
    // exit status 0; a missing time makes it 1.
    return bench::runWithRatios(argc, argv,
                                {{"picture-load", "PictureLoadAll", "RawDecompressAll", 1.15},
                                 {"picture-load-2x", "PictureLoadAll2x", "RawDecompressAll2x", 1.15}});
}
