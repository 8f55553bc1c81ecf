// Frame recording on one worker thread: QImageWriter encodes into memory,
// the file is written whole under a name of the folder's bytes.
#include "platform/FrameRecorder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

constexpr std::size_t QueueCapacity = 4;  // frames copied but not yet written

struct Job {
  QImage image;
  std::string fileName;
};

struct RecorderState {
  std::string folder;
  long nextNumber = 1;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> queue;
  bool busy = false;    // the worker is writing a frame taken from the queue
  std::string failure;  // the first frame that was not written; afterwards none is
  std::thread worker;
};

// Lives to the end of the process: Halt ends it without running destructors.
RecorderState* recorder = nullptr;

std::string Quoted(const std::string& name) {
  return "\"" + FileNameText(name) + "\"";
}

// Encodes and saves one frame whole; "" or the reason it failed.
std::string WriteFrame(const Job& job) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  std::string reason;
  if (!QImageWriter(&buffer, "png").write(job.image)) {
    reason = Tr("Recording", "das PNG-Bild lässt sich nicht kodieren");
  } else if (const int err = WriteWholeFile(job.fileName, data, Existing::Replace); err != 0) {
    reason = ErrnoText(err);
  }
  if (reason.empty()) return {};
  return Tr("Recording", "Das Bild ") + Quoted(job.fileName) +
         Tr("Recording", " kann nicht geschrieben werden: ") + reason;
}

void Work() {
  std::unique_lock lock(recorder->mutex);
  for (;;) {
    recorder->changed.wait(lock, [] { return !recorder->queue.empty(); });
    Job job = std::move(recorder->queue.front());
    recorder->queue.pop_front();
    recorder->busy = true;
    lock.unlock();
    const std::string failure = WriteFrame(job);
    lock.lock();
    recorder->busy = false;
    if (!failure.empty() && recorder->failure.empty()) {
      recorder->failure = failure;
      recorder->queue.clear();  // no later frame is written behind a missing one
    }
    recorder->changed.notify_all();
  }
}

}  // namespace

void StartRecording(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    std::cerr << Tr("Recording", "Fehler: ") << Tr("Recording", "Der Ordner ") << Quoted(folder)
              << Tr("Recording", " für die Bilder lässt sich nicht anlegen.") << std::endl;
    Halt(1);
  }
  if (recorder == nullptr) {
    recorder = new RecorderState;
    recorder->worker = std::thread(Work);
  }
  std::lock_guard lock(recorder->mutex);
  recorder->folder = folder;
  recorder->nextNumber = 1;
}

bool Recording() {
  return recorder != nullptr && !recorder->folder.empty();
}

void RecordFrame(const Canvas& canvas) {
  Job job{canvas.Image()->copy(), {}};
  std::unique_lock lock(recorder->mutex);
  char name[32];
  std::snprintf(name, sizeof name, "frame%06ld.png", recorder->nextNumber++);
  job.fileName = (std::filesystem::path(recorder->folder) / name).string();
  recorder->changed.wait(
      lock, [] { return recorder->queue.size() < QueueCapacity || !recorder->failure.empty(); });
  if (!recorder->failure.empty()) {
    lock.unlock();
    Halt(1);  // which reports the failure
  }
  recorder->queue.push_back(std::move(job));
  recorder->changed.notify_all();
}

std::string FinishRecording() {
  if (recorder == nullptr) return {};
  std::unique_lock lock(recorder->mutex);
  recorder->changed.wait(lock, [] { return recorder->queue.empty() && !recorder->busy; });
  return recorder->failure;
}

}  // namespace platform
