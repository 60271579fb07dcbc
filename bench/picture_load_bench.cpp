// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"
#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"

#include <turbojpeg.h>

#include <vector>

namespace {

// Every picture through the program's own loader.
void PictureLoadAll(benchmark::State& state)
{
    catalogue::PictureDecoder decoder;
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            QImage image = catalogue::loadCardImage(decoder, id);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(PictureLoadAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: libjpeg-turbo alone, decoding the same bytes into a buffer that is already there.
void RawDecompressAll(benchmark::State& state)
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> buffer(256 * 256 * 3);
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            const auto data = catalogue::cardPictureData(id);
            const auto size = catalogue::pictureSize(id);
            tjDecompress2(handle, data.data(), static_cast<unsigned long>(data.size()), buffer.data(), size.width, 0,
                          size.height, TJPF_RGB, TJFLAG_ACCURATEDCT);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tjDestroy(handle);
}
BENCHMARK(RawDecompressAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The set drawn at twice the size, through the program's own loader.
void PictureLoadAll2x(benchmark::State& state)
{
    catalogue::PictureDecoder decoder;
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            QImage image = catalogue::loadCardImage2x(decoder, id);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(PictureLoadAll2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RawDecompressAll2x(benchmark::State& state)
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> buffer(512 * 512 * 3);
    for (auto _ : state) {
        for (int id = 1; id <= catalogue::ImageCount; ++id) {
            const auto data = catalogue::cardPictureData2x(id);
            const auto size = catalogue::pictureSize(id);
            tjDecompress2(handle, data.data(), static_cast<unsigned long>(data.size()), buffer.data(), 2 * size.width, 0,
                          2 * size.height, TJPF_RGB, TJFLAG_ACCURATEDCT);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tjDestroy(handle);
}
BENCHMARK(RawDecompressAll2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"picture-load", "PictureLoadAll", "RawDecompressAll", 1.15},
                                 {"picture-load-2x", "PictureLoadAll2x", "RawDecompressAll2x", 1.15}});
}
