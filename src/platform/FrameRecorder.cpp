// SPDX-License-Identifier: GPL-3.0-or-later
// Frame recording: PNG through QImageWriter on worker threads, each file
// written whole under a name of the folder's bytes.
#include "platform/FrameRecorder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace platform {

namespace {

// Frames are encoded side by side on a few workers and written in their
// order, so a failure leaves exactly the frames before it.
struct Job {
  long number = 0;
  QImage image;
  std::string fileName;
};

struct RecorderState {
  std::string folder;
  long nextNumber = 1;       // of the next frame recorded
  long nextWritten = 1;      // of the next frame whose turn it is to be written
  std::size_t capacity = 0;  // frames copied but not yet written, at most
  std::size_t inFlight = 0;  // frames copied but not yet written
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> queue;
  std::string failure;  // the first frame that was not written; afterwards none is
  std::vector<std::thread> workers;
};

// Qt's PNG quality that gives deflate level 1.
constexpr int FastQuality = 80;

// Lives to the end of the process: Halt ends it without running destructors.
RecorderState* recorder = nullptr;

std::string FrameName(long number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame%06ld.png", number);
  return name;
}

// The frame with a palette where it has at most 256 colours, as the
// program's pictures mostly do: PNG encodes that several times faster, and
// exactly. A frame of more colours stays as it is.
QImage Compact(const QImage& image) {
  constexpr int MaxColours = 256;
  QImage indexed(image.size(), QImage::Format_Indexed8);
  // Qt gives a null image where it gets no memory for the pixels.
  if (indexed.isNull() && !image.isNull()) throw std::bad_alloc();
  QList<QRgb> colours;
  std::unordered_map<QRgb, uchar> index;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    QRgb last = 0;  // never a pixel: every RGB32 pixel is opaque
    uchar lastIndex = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = in[x] | 0xFF000000u;
      if (c != last) {
        auto it = index.find(c);
        if (it == index.end()) {
          if (colours.size() == MaxColours) return image;
          it = index.emplace(c, static_cast<uchar>(colours.size())).first;
          colours.push_back(c);
        }
        last = c;
        lastIndex = it->second;
      }
      out[x] = lastIndex;
    }
  }
  indexed.setColorTable(colours);
  return indexed;
}

// The frame as PNG data; false when it cannot be encoded.
bool Encode(const Job& job, QByteArray& data) {
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // The fastest deflate level: about twice as fast as the default, and a
  // frame of the program's few colours stays some 20 KB.
  writer.setQuality(FastQuality);
  return writer.write(Compact(job.image));
}

// Saves one encoded frame whole, never over an existing file; "" or the
// reason it was not written.
std::string Write(const Job& job, const QByteArray& data) {
  try {
    WriteFileWhole(job.fileName, std::string_view(data.constData(), std::size_t(data.size())),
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
    const bool skip = !recorder->failure.empty();  // no frame behind a missing one
    lock.unlock();
    QByteArray data;
    bool encoded = false, outOfMemory = false;
    try {
      encoded = skip || Encode(job, data);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    // A frame encoded into memory fails only where memory ran out: libpng
    // reports an allocation of its own that fails as a failed write.
    if (!encoded) outOfMemory = true;
    lock.lock();
    recorder->changed.wait(lock, [&] { return recorder->nextWritten == job.number; });
    if (recorder->failure.empty() && outOfMemory) recorder->failure = OutOfMemoryText();
    if (recorder->failure.empty()) {
      lock.unlock();
      std::string failure = Write(job, data);
      lock.lock();
      if (!failure.empty()) recorder->failure = std::move(failure);
    }
    ++recorder->nextWritten;
    --recorder->inFlight;
    recorder->changed.notify_all();
  }
}

}  // namespace

void StartRecording(const std::string& folder) {
  const auto fail = [&](const char* text) {
    HaltWithError(Arg(Tr("Recording", text), {FileNameText(folder)}), 1);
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
    // The main thread draws; the other cores encode, up to four of them.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned workers = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    recorder->capacity = workers + 2;
    try {
      for (unsigned i = 0; i < workers; ++i) recorder->workers.emplace_back(Work);
    } catch (const std::system_error&) {  // no memory left for another thread's stack
      if (recorder->workers.empty()) HaltOutOfMemory();
    }
  }
  std::lock_guard lock(recorder->mutex);
  recorder->folder = folder;
  recorder->nextNumber = recorder->nextWritten = 1;
}

bool Recording() {
  return recorder != nullptr && !recorder->folder.empty();
}

void RecordFrame(const Canvas& canvas) {
  Job job{0, canvas.Image()->copy(), {}};
  if (job.image.isNull() && !canvas.Image()->isNull()) HaltOutOfMemory();
  std::unique_lock lock(recorder->mutex);
  recorder->changed.wait(
      lock, [] { return recorder->inFlight < recorder->capacity || !recorder->failure.empty(); });
  if (!recorder->failure.empty()) {
    lock.unlock();
    Halt(1);  // which reports the failure
  }
  job.number = recorder->nextNumber++;
  job.fileName = recorder->folder + "/" + FrameName(job.number);
  ++recorder->inFlight;
  recorder->queue.push_back(std::move(job));
  recorder->changed.notify_all();
}

std::string FinishRecording() {
  if (recorder == nullptr) return {};
  std::unique_lock lock(recorder->mutex);
  recorder->changed.wait(lock, [] { return recorder->inFlight == 0; });
  return recorder->failure;
}

}  // namespace platform
