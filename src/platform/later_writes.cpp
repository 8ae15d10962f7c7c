/*
 * Runs file writes and other jobs on one background thread, started with the first job. Callers
 * queue jobs under a mutex, each with the next higher number; the worker takes them from the
 * front, runs them with the mutex released and then records the number as done, which wakes those
 * who wait. Content handed over is also kept by path until its write is finished, so a read can be
 * answered from memory.
 */
#include "platform/later_writes.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/files.hpp"

namespace fh::platform {
namespace {

class Writer {
 public:
  ~Writer() {
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();  // what was handed over lands before the program ends
  }

  void Add(const std::string& path, std::optional<std::string> content,
           std::function<std::optional<std::string>()> make) {
    {
      std::unique_lock lock(mutex_);
      const std::uint64_t number = ++handedOver_;
      // A newer write to the same path replaces the held content, and the number tells whose it
      // is. Content still to be made on the worker is not held.
      if (content) pending_[path] = {*content, number};
      jobs_.push_back({path, std::move(content), std::move(make), {}, number});
      StartWorker();
    }
    wake_.notify_all();
  }

  void AddWork(std::function<void()> run) {
    {
      std::unique_lock lock(mutex_);
      lastWork_ = ++handedOver_;
      jobs_.push_back({{}, std::nullopt, {}, std::move(run), lastWork_});
      StartWorker();
    }
    wake_.notify_all();
  }

  void FinishWork() {
    // A job that waited here on the worker would wait for itself, so the call returns at once.
    if (std::this_thread::get_id() == workerId_) return;
    std::unique_lock lock(mutex_);
    // With a write 1, a piece of work 2 and a write 3 handed over, this waits for 2 and not for 3.
    const std::uint64_t upTo = lastWork_;
    landed_.wait(lock, [&] { return doneUpTo_ >= upTo; });
  }

  std::optional<std::string> Pending(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto it = pending_.find(path);
    if (it == pending_.end()) return std::nullopt;
    return it->second.content;
  }

  void Finish(const std::string& path) {
    if (std::this_thread::get_id() == workerId_) return;  // the worker's own write waits for nothing
    std::unique_lock lock(mutex_);
    const std::uint64_t upTo = handedOver_;
    landed_.wait(lock, [&] {
      if (path.empty()) return doneUpTo_ >= upTo;
      for (const Job& job : jobs_)
        if (job.path == path) return false;
      // A write under way has already left the queue, so the queue alone would not show it.
      return busyPath_ != path;
    });
  }

 private:
  // A write (a path with its content, or with what makes it) or a piece of work (`run`).
  struct Job {
    std::string path;
    std::optional<std::string> content;
    std::function<std::optional<std::string>()> make;
    std::function<void()> run;
    std::uint64_t number = 0;
  };

  // Called with the lock held.
  void StartWorker() {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { Work(); });
    // The new thread needs the mutex, still held here, before it can take a job, so the id is set
    // before any job can compare itself with it.
    workerId_ = worker_.get_id();
  }
  struct Held {
    std::string content;
    std::uint64_t number = 0;  // the write that holds it
  };

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Reached with an empty queue only when stopping; jobs still queued at that point are run
      // first.
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busyPath_ = job.path;
      // Released so that frames can queue and read meanwhile, and because a job may itself come
      // back for the mutex, as ReadWholeFile does through Pending.
      lock.unlock();
      if (job.run) {
        job.run();
      } else {
        std::optional<std::string> content = job.content ? std::move(job.content)
                                             : job.make  ? job.make()
                                                         : std::nullopt;
        if (content) (void)WriteFileAtomically(job.path, *content);
      }
      const std::string path = std::move(job.path);
      const std::uint64_t number = job.number;
      job = {};  // what the job held goes before it is counted done
      lock.lock();
      busyPath_.clear();
      // If write 4 finishes while write 5 to the same path is queued, the held content is 5's and
      // stays. The entry also goes when the write failed, so reads return to the file on disk.
      if (auto it = pending_.find(path); it != pending_.end() && it->second.number == number) pending_.erase(it);
      // One worker taking jobs in order means that everything up to this number is done.
      doneUpTo_ = number;
      landed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, landed_;
  std::deque<Job> jobs_;
  std::unordered_map<std::string, Held> pending_;
  std::string busyPath_;
  std::uint64_t handedOver_ = 0, doneUpTo_ = 0, lastWork_ = 0;
  bool stopping_ = false;
  std::thread worker_;
  std::thread::id workerId_;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void WriteFileAtomicallyLater(const std::string& path, std::string content) {
  TheWriter().Add(path, std::move(content), {});
}

void WriteFileAtomicallyLater(const std::string& path, std::function<std::optional<std::string>()> make) {
  TheWriter().Add(path, std::nullopt, std::move(make));
}

void RunLaterJob(std::function<void()> job) { TheWriter().AddWork(std::move(job)); }

void FinishLaterWork() { TheWriter().FinishWork(); }

std::optional<std::string> PendingWrite(const std::string& path) { return TheWriter().Pending(path); }

void FinishLaterWrites(const std::string& path) { TheWriter().Finish(path); }

}  // namespace fh::platform
