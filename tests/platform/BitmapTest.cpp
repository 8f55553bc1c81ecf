// SPDX-License-Identifier: GPL-3.0-or-later
// Off-screen bitmaps: size and contents, BMP files in colour and black and
// white, files written whole or not at all, load errors, drawing one to one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <iterator>

#include "platform/Bitmap.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kBlack = MakeColor(0, 0, 0);

class BitmapFiles : public testing::Test {
 protected:
  // QTemporaryDir cannot remove a name that is no UTF-8: removed here by its bytes.
  ~BitmapFiles() override {
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(dir.path()).toStdString(), ec);
  }

  QTemporaryDir dir;
  // A name in the temporary folder, as the bytes the system knows it by.
  std::string Name(const std::string& bytes) const {
    return QFile::encodeName(dir.path()).toStdString() + "/" + bytes;
  }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // Bits per pixel from the BMP info header.
  int BitCount(const std::string& name) const {
    QFile f(QFile::decodeName(QByteArray::fromStdString(Name(name))));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = f.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) return -1;
    return uchar(header[28]) | uchar(header[29]) << 8;
  }
};

bool AllPixels(const Bitmap& b, Color c) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetCanvas().Pixel(x, y) != c) return false;
  return true;
}

TEST(Bitmap, SetSizeGivesAWhiteImageUnderTheSameCanvas) {
  Bitmap b;
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 0);
  EXPECT_FALSE(b.Monochrome());
  Canvas& canvas = b.GetCanvas();
  canvas.FillRect(0, 0, 10, 10);  // nothing to draw on yet
  canvas.Ellipse(0, 0, 10, 10);
  canvas.TextOut(0, 0, "x");

  canvas.SetBrushColor(MakeColor(1, 2, 3));
  b.SetSize(13, 7);
  EXPECT_EQ(canvas.Width(), 13);
  EXPECT_TRUE(AllPixels(b, kWhite));
  canvas.FillRect(0, 0, 13, 7);
  b.SetSize(13, 7);  // same size
  EXPECT_TRUE(AllPixels(b, kWhite));
  EXPECT_EQ(canvas.BrushColor(), MakeColor(1, 2, 3));
  canvas.FillRect(0, 0, 13, 7);
  b.SetSize(20, 5);
  EXPECT_EQ(b.Width(), 20);
  EXPECT_EQ(b.Height(), 5);
  EXPECT_TRUE(AllPixels(b, kWhite));
  canvas.FillRect(18, 3, 20, 5);
  EXPECT_EQ(canvas.Pixel(19, 4), MakeColor(1, 2, 3));
}

TEST_F(BitmapFiles, ColourBitmapRoundTripsAs24BitBmp) {
  Bitmap b;
  b.SetSize(13, 7);  // odd width: rows are padded in the file
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) b.GetCanvas().SetPixel(x, y, MakeColor(x * 19, y * 36, 200 - x));
  b.SaveToFile(Name("farbe.bmp"));
  EXPECT_EQ(BitCount("farbe.bmp"), 24);

  Bitmap loaded;
  loaded.SetMonochrome(true);
  loaded.LoadFromFile(Name("farbe.bmp"));
  EXPECT_FALSE(loaded.Monochrome());
  ASSERT_EQ(loaded.Width(), 13);
  ASSERT_EQ(loaded.Height(), 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x)
      EXPECT_EQ(loaded.GetCanvas().Pixel(x, y), MakeColor(x * 19, y * 36, 200 - x))
          << x << "," << y;
}

TEST_F(BitmapFiles, MonochromeBitmapIsThresholdedInto1BitBmp) {
  struct Pixel {
    int x, y;
    Color drawn, saved;
  };
  const Pixel pixels[] = {
      {0, 0, kBlack, kBlack},
      {1, 0, MakeColor(40, 40, 40), kBlack},
      {2, 0, MakeColor(0, 0, 255), kBlack},
      {3, 0, MakeColor(200, 200, 200), kWhite},
      {4, 0, MakeColor(255, 255, 0), kWhite},
      {10, 8, kBlack, kBlack},
  };
  Bitmap b;
  b.SetMonochrome(true);
  b.SetSize(11, 9);
  for (const Pixel& p : pixels) b.GetCanvas().SetPixel(p.x, p.y, p.drawn);
  b.SaveToFile(Name("sw.bmp"));
  EXPECT_EQ(BitCount("sw.bmp"), 1);

  Bitmap loaded;
  loaded.LoadFromFile(Name("sw.bmp"));
  EXPECT_TRUE(loaded.Monochrome());
  ASSERT_EQ(loaded.Width(), 11);
  ASSERT_EQ(loaded.Height(), 9);
  for (const Pixel& p : pixels) EXPECT_EQ(loaded.GetCanvas().Pixel(p.x, p.y), p.saved) << p.x;
  EXPECT_EQ(loaded.GetCanvas().Pixel(5, 5), kWhite);
}

TEST_F(BitmapFiles, ReplacesAnExistingFileUnderANameOfAnyBytes) {
  // UTF-8 in and beyond Windows-1252, and a byte that is no UTF-8 at all.
  for (const char* name : {"Bild\xC5\x91.bmp", "\xE6\x97\xA5\xE6\x9C\xAC.bmp", "Bild\xE4.bmp"}) {
    SCOPED_TRACE(name);
    Bitmap b;
    b.SetSize(4, 4);
    b.SaveToFile(Name(name));
    b.GetCanvas().SetPixel(1, 1, MakeColor(9, 8, 7));
    b.SaveToFile(Name(name));
    EXPECT_EQ(::access(Name(name).c_str(), R_OK), 0);

    Bitmap loaded;
    loaded.LoadFromFile(Name(name));
    EXPECT_EQ(loaded.GetCanvas().Pixel(1, 1), MakeColor(9, 8, 7));
  }
  // Qt's own listing cannot spell the name that is no UTF-8: the system's.
  const auto listed = std::filesystem::directory_iterator(Name(""));
  EXPECT_EQ(std::distance(begin(listed), end(listed)), 3);
  // Shown in a message as UTF-8, the byte that is none as \xE4.
  try {
    Bitmap().LoadFromFile(Name("fehlt\xE4\xC5\x91.bmp"));
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("fehlt\\xE4\xC5\x91.bmp\""), std::string::npos)
        << e.what();
  }
}

TEST_F(BitmapFiles, KeepingSaveNeverReplacesWhatHasTheName) {
  QFile old(dir.path() + "/alt.bmp");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("Unterricht vom Montag");
  old.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.bmp"));
  ASSERT_EQ(::symlink("nirgends.bmp", (dir.path() + "/verweis.bmp").toLocal8Bit().constData()), 0);
  const QStringList before = Entries();
  Bitmap b;
  b.SetSize(3, 3);
  for (const char* taken : {"alt.bmp", "ordner.bmp", "verweis.bmp"}) {
    SCOPED_TRACE(taken);
    try {
      b.SaveToFile(Name(taken), Existing::Keep);
      ADD_FAILURE() << "no error";
    } catch (const NameTaken& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + Name(taken) + "\""), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Entries(), before);  // no temporary stays behind either
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "Unterricht vom Montag");
  EXPECT_FALSE(QFile::exists(dir.path() + "/nirgends.bmp"));

  b.SaveToFile(Name("neu.bmp"), Existing::Keep);
  Bitmap loaded;
  loaded.LoadFromFile(Name("neu.bmp"));
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(Entries().size(), before.size() + 1);
}

TEST_F(BitmapFiles, UnwritableTargetThrowsAndLeavesNoFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.bmp"));  // a folder where the file should go
  std::vector<std::string> targets = {"fehlt/x.bmp", "ordner.bmp"};
  if (::geteuid() != 0) {  // permissions do not bind root
    ASSERT_TRUE(QDir(dir.path()).mkdir("nurlesen"));
    QFile::setPermissions(dir.path() + "/nurlesen", QFile::ReadOwner | QFile::ExeOwner);
    targets.push_back("nurlesen/x.bmp");
  }
  const QStringList before = Entries();
  Bitmap b;
  b.SetSize(3, 3);
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    try {
      b.SaveToFile(Name(target));
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + Name(target) + "\""), std::string::npos) << message;
      EXPECT_NE(message.find("kann nicht geschrieben werden"), std::string::npos) << message;
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(QDir(dir.path() + "/ordner.bmp").isEmpty());
  }
  QFile::setPermissions(dir.path() + "/nurlesen",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(BitmapFiles, LoadFailuresThrowAndKeepTheBitmap) {
  QFile text(dir.path() + "/text.bmp");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("Dies ist kein Bild.\n");
  text.close();
  struct Case {
    const char* name;
    const char* says;
  };
  for (const Case& c : {Case{"fehlt.bmp", "kann nicht gelesen werden"},
                        Case{"text.bmp", "keine lesbare BMP-Datei"}}) {
    SCOPED_TRACE(c.name);
    Bitmap b;
    b.SetSize(2, 3);
    try {
      b.LoadFromFile(Name(c.name));
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Height(), 3);
  }
}

TEST(Bitmap, DrawBitmapCopiesOneToOneAndClips) {
  Bitmap picture;
  picture.SetSize(10, 10);
  picture.GetCanvas().SetPixel(0, 0, MakeColor(1, 0, 0));
  picture.GetCanvas().SetPixel(4, 4, MakeColor(2, 0, 0));
  Bitmap screen;
  screen.SetSize(100, 100);
  screen.GetCanvas().SetBrushColor(kBlack);
  screen.GetCanvas().FillRect(0, 0, 100, 100);

  DrawBitmap(screen.GetCanvas(), 95, 95, picture);
  const Canvas& c = screen.GetCanvas();
  EXPECT_EQ(c.Pixel(95, 95), MakeColor(1, 0, 0));
  EXPECT_EQ(c.Pixel(99, 99), MakeColor(2, 0, 0));
  EXPECT_EQ(c.Pixel(96, 95), kWhite);
  EXPECT_EQ(c.Pixel(94, 95), kBlack);
  EXPECT_EQ(c.Pixel(95, 94), kBlack);
}

}  // namespace
}  // namespace platform
