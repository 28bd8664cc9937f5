#include "game/Placement.h"
#include "tests/support/Solver.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace quill {
namespace {

constexpr int frameWidth = 1080;
constexpr int frameHeight = 1929;

/// Goal: under 1 ms.
void englishBoard(benchmark::State& state) {
    Random random(1);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(
            startWordSearch(initWords(wordListOf(english), random), Filler::Latin, random));
}
BENCHMARK(englishBoard)->Unit(benchmark::kMillisecond);

/// The same from the press on the menu, with its screens, and back.
void englishBoardFromTheMenu(benchmark::State& state) {
    test::Player player;
    for ([[maybe_unused]] auto round : state) {
        player.press("b4");
        player.press("btnQuit");
    }
}
BENCHMARK(englishBoardFromTheMenu)->Unit(benchmark::kMillisecond);

/// Twelve words that share too few letters to fit together, so that all 101 placements spend their
/// whole budget on words that stay on the grid and collide. Goal: under 5 ms.
void worstCasePlacement(benchmark::State& state) {
    WordList words{"THIRTEENLONGS"};
    for (char letter = 'A'; words.size() < mostWords; ++letter)
        words.emplace_back(8, letter);
    Random random(1);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(startWordSearch(words, Filler::Latin, random));
}
BENCHMARK(worstCasePlacement)->Unit(benchmark::kMillisecond);

void plainCopyOfAFrame(benchmark::State& state) {
    const std::vector<std::uint32_t> source(std::size_t{frameWidth} * frameHeight, 0x123456);
    std::vector<std::uint32_t> target(source.size());
    for ([[maybe_unused]] auto round : state) {
        std::memcpy(target.data(), source.data(), source.size() * 4);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(plainCopyOfAFrame)->Unit(benchmark::kMillisecond);

/// Twelve outlines, and the celebration around them. Goal: at most 15 times the plain copy.
void frameOfAFinishedBoard(benchmark::State& state) {
    test::Player player;
    player.press("b4");
    test::solve(player);
    player.wait(std::chrono::seconds(1));
    CairoCanvas canvas;
    Bitmap frame = canvas.snapshot(player.runtime.stage, frameWidth, frameHeight);
    for ([[maybe_unused]] auto round : state)
        canvas.drawFrame(player.runtime.stage, frame.pixels.data(), frameWidth, frameHeight, frameWidth * 4);
}
BENCHMARK(frameOfAFinishedBoard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quill
