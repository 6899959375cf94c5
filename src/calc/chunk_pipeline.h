#pragma once

// Runs the chunks of a batch on a fixed set of threads and hands their output on in the
// order the chunks came, holding only a few chunks at a time, so that memory does not grow
// with the batch.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct BatchLine {
    int Number = 0;
    std::string Text;
};

// The records of consecutive rows, each ending with a newline, and their counts.
struct ChunkOutput {
    std::string Records;
    int Cases = 0;
    int Failed = 0;
    // The line numbers of the first failed rows, at most BatchFailedLinesKept.
    std::vector<int> FailedLines;
};

// How many failed rows' line numbers a batch keeps to name them to the user.
inline constexpr std::size_t BatchFailedLinesKept = 5;

class ChunkPipeline {
public:
    using Work = std::function<ChunkOutput(const std::vector<BatchLine>&)>;
    using Write = std::function<void(const ChunkOutput&)>;

    // workers 0 runs every chunk at once on the calling thread.
    ChunkPipeline(Work work, Write write, std::size_t workers);
    ~ChunkPipeline();
    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;

    // Queues a chunk; writes the chunks done before it, waiting while too many are queued.
    void Add(std::vector<BatchLine> chunk);
    // Waits for every chunk and writes the rest.
    void Finish();

private:
    struct Slot {
        std::vector<BatchLine> Lines;
        bool Taken = false;
        std::optional<ChunkOutput> Output;
    };

    void RunWorker();
    // Waits until the front chunk is finished, then writes the finished chunks at the
    // front. Called with lock held.
    void WriteFinished(std::unique_lock<std::mutex>& lock);

    Work work_;
    Write write_;
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Slot> slots_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
