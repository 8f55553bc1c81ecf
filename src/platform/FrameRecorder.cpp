// Frame recording over QImageWriter and QSaveFile on one worker thread.
#include "platform/FrameRecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

namespace {

constexpr std::size_t QueueCapacity = 4;  // frames copied but not yet written

struct Job {
  QImage image;
  QString fileName;
};

struct RecorderState {
  QString folder;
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

std::string Quoted(const QString& name) {
  return "\"" + Utf8ToCp1252(name.toStdString()) + "\"";
}

// German reason for a failed save: QSaveFile's own texts are English.
std::string ReasonOf(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::OpenError:
      return TrScreen("Recording", "die Datei lässt sich dort nicht anlegen");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
      return TrScreen("Recording", "Fehler beim Schreiben");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
      return TrScreen("Recording", "die fertige Datei lässt sich nicht an ihren Platz bringen");
    case QFileDevice::PermissionsError:
      return TrScreen("Recording", "keine Berechtigung");
    default:
      return TrScreen("Recording", "Fehler des Dateisystems");
  }
}

// Encodes and saves one frame whole; "" or the reason it failed.
std::string WriteFrame(const Job& job) {
  QSaveFile file(job.fileName);
  std::string reason;
  if (QFileInfo(job.fileName).isDir()) {
    reason = TrScreen("Recording", "dort liegt ein Ordner dieses Namens");
  } else if (!file.open(QIODevice::WriteOnly)) {
    reason = ReasonOf(file.error());
  } else {
    QImageWriter writer(&file, "png");
    if (!writer.write(job.image))
      reason = file.error() != QFileDevice::NoError
                   ? ReasonOf(file.error())
                   : TrScreen("Recording", "das PNG-Bild lässt sich nicht kodieren");
    else if (!file.commit())
      reason = ReasonOf(file.error());
  }
  if (reason.empty()) return {};
  file.cancelWriting();  // the temporary goes away with the object
  return TrScreen("Recording", "Das Bild ") + Quoted(job.fileName) +
         TrScreen("Recording", " kann nicht geschrieben werden: ") + reason;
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
  const QString path = QString::fromStdString(Cp1252ToUtf8(folder));
  if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
    std::cerr << Tr("Recording", "Fehler: ") << Tr("Recording", "Der Ordner ") << "\""
              << path.toStdString() << "\""
              << Tr("Recording", " für die Bilder lässt sich nicht anlegen.") << std::endl;
    Halt(1);
  }
  if (recorder == nullptr) {
    recorder = new RecorderState;
    recorder->worker = std::thread(Work);
  }
  std::lock_guard lock(recorder->mutex);
  recorder->folder = path;
  recorder->nextNumber = 1;
}

bool Recording() {
  return recorder != nullptr && !recorder->folder.isEmpty();
}

void RecordFrame(const Canvas& canvas) {
  Job job{canvas.Image()->copy(), {}};
  std::unique_lock lock(recorder->mutex);
  job.fileName =
      QDir(recorder->folder).filePath(QString::asprintf("frame%06ld.png", recorder->nextNumber++));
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
