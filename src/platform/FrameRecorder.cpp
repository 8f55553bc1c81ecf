// Frame recording: PNG through QImageWriter, written whole on one worker
// thread under a name of the folder's bytes.
#include "platform/FrameRecorder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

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

std::string FrameName(long number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame%06ld.png", number);
  return name;
}

// Encodes and saves one frame whole, never over an existing file; "" or the
// reason it was not written.
std::string WriteFrame(const Job& job) {
  const std::string& fileName = job.fileName;
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(job.image))
    return Arg(Tr("Recording", "Das Bild \"%1\" lässt sich nicht als PNG kodieren."),
               {FileNameText(fileName)});
  try {
    WriteFileWhole(fileName, std::string_view(data.constData(), std::size_t(data.size())),
                   Existing::Keep);
  } catch (const Error& e) {
    return e.what();
  }
  return {};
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
  const auto fail = [&](const char* text) {
    std::cerr << Tr("Recording", "Fehler: ") << Arg(Tr("Recording", text), {FileNameText(folder)})
              << std::endl;
    Halt(1);
  };
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (folder.empty() || !std::filesystem::is_directory(folder, ec))
    fail(LIBRATION_TR_NOOP("Recording",
                           "Der Ordner \"%1\" für die Bilder lässt sich nicht anlegen."));
  // A film begins with its first frame: one there is an earlier recording.
  if (NameInUse(folder + "/" + FrameName(1)))
    fail(LIBRATION_TR_NOOP("Recording",
                           "Im Ordner \"%1\" liegt schon eine Aufnahme (frame000001.png); sie "
                           "wird nicht überschrieben."));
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
  job.fileName = recorder->folder + "/" + FrameName(recorder->nextNumber++);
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
