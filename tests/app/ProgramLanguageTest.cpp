// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the run's language, its Moon map and its paced frames, in-process.
#include "app/ProgramTest.h"

namespace {

using namespace programtest;

// ---- The run's language -----------------------------------------------------------

std::vector<std::string> drawnTexts;  // Windows-1252
void CollectDrawnText(const std::string& text) {
  drawnTexts.push_back(text);
}

}  // namespace

namespace programtest {

// What a user sees of one run: the program's real title screen, the
// questions, stepping frames, the key table, the charts, the disc view and
// --help. UTF-8.
std::vector<std::string> ProgramTest::TextsOfARun(const std::vector<std::string>& args) {
  for (const char* title :
       {"libration.txt", "libration.en.txt", "libration.fr.txt", "libration.es.txt"})
    fs::copy_file(fs::path(LIBRATION_SOURCE_DIR) / title, title,
                  fs::copy_options::overwrite_existing);
  drawnTexts.clear();
  platform::ObserveTexts(CollectDrawnText);
  std::vector<std::string> texts;
  for (int i = 0; i < 5; ++i) answerer_.Answer(std::nullopt);
  Start(args);
  EXPECT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ExpectFrames(1);
  texts.push_back(Window()->title().toStdString());
  ShowOverlays({Qt::Key_F1, Qt::Key_F2});
  Key(Qt::Key_Z, 'z');
  EXPECT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
  Key(Qt::Key_X, 'x');
  EXPECT_TRUE(QTest::qWaitFor([] { return !Control.DiscShown; }, 5000));
  platform::ObserveTexts(nullptr);
  for (const std::string& text : drawnTexts) texts.push_back(platform::Cp1252ToUtf8(text));
  texts.insert(texts.end(), answerer_.shown.begin(), answerer_.shown.end());
  answerer_.shown.clear();

  std::vector<std::string> help = args;
  help.insert(help.begin(), "libration");
  help.push_back("--help");
  std::vector<char*> argv;
  for (auto& a : help) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  EXPECT_EQ(sim::StartCommandLine(int(argv.size()), argv.data()), 0);
  texts.push_back(testing::internal::GetCapturedStdout());
  return texts;
}

// The real Moon's view at an instant, with its charts. UTF-8.
std::vector<std::string> ProgramTest::TextsOfAMoonRun(const std::vector<std::string>& args) {
  drawnTexts.clear();
  platform::ObserveTexts(CollectDrawnText);
  std::vector<std::string> moon = args;
  moon.insert(moon.end(), {"--moon", "2026-12-22T18:00"});
  Start(moon, "/opt/libration/libration", false);
  EXPECT_TRUE(QTest::qWaitFor([] { return Fenster.Started; }, 10000));
  EXPECT_TRUE(WaitTicks(1));
  ShowOverlays({Qt::Key_F2});
  platform::ObserveTexts(nullptr);
  std::vector<std::string> texts{Window()->title().toStdString()};
  for (const std::string& text : drawnTexts) texts.push_back(platform::Cp1252ToUtf8(text));
  return texts;
}

}  // namespace programtest

namespace {

using namespace programtest;

// The words of UTF-8 texts: runs of letters, Umlauts included, at least two
// long; the names of options, their values, files and variables (--lang
// de|en|fr|es, -i, frame%06d.png, LC_ALL) are no words.
std::set<std::string> Words(const std::vector<std::string>& texts) {
  const QRegularExpression names(
      "(?<!\\w)--?[\\w-]+( de\\|en(\\|fr\\|es)?)?|[\\w%/]+\\.\\w+\\b|\\bLANG(UAGE)?\\b|\\bLC_\\w+|"
      "[\"«] ?(en|fr|es) ?[\"»]"),
      gaps("[^\\p{L}]+");
  std::set<std::string> words;
  for (const std::string& text : texts)
    for (const QString& word :
         QString::fromStdString(text).replace(names, " ").split(gaps, Qt::SkipEmptyParts))
      if (word.size() >= 2) words.insert(word.toStdString());
  return words;
}

// The words of an English run that the German run shows as well, but for
// names, units, formats, keys, programs and the Moon's places that both
// languages write alike.
std::set<std::string> GermanWordsIn(const std::set<std::string>& english,
                                    const std::set<std::string>& german) {
  const std::set<std::string> alike = {
      "Libration",  "libration",   "Kepler",        "Esc",      "PgUp",       "PgDown",
      "OK",         "ex",          "Version",       "an",       "in",         "CSV",
      "ISO",        "UTC",         "min",           "ms",       "MS",         "km",
      "PNG",        "SVG",         "BMP",           "JPEG",     "ffmpeg",     "yuv",
      "stellarium", "data",        "Mare",          "Crisium",  "Copernicus", "Grimaldi",
      "Plato",      "Tycho",       "Humboldtianum", "Marginis", "Smythii",    "Australe",
      "Oceanus",    "Procellarum", "Orientale",     "de"};  // the value of --csv-locale
  // The Moon's events in the usage: a city and the CSV's column names.
  const std::set<std::string> events = {"Berlin", "utc", "event", "altitude", "azimuth"};
  std::set<std::string> left;
  for (const std::string& word : english)
    if (german.contains(word) && !alike.contains(word) && !events.contains(word)) left.insert(word);
  return left;
}

TEST_F(ProgramTest, GermanAsEverAndAnEnglishRunWithoutAGermanWord) {
  const std::vector<std::string> texts = TextsOfARun({});
  std::vector<std::string> prompts;
  for (const std::string& prompt : answerer_.prompts)
    prompts.push_back(platform::Cp1252ToUtf8(prompt));
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         " Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? ",
                         " Exzentrizität (0<=ex<1!) = ",
                         " Neigung der Rotationsachse gegen die Bahnebene in Grad = ",
                         " wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: ",
                         " Soll die \"Zeitgleichungsschleife\" gezeichnet werden (j/n) ? "}));
  const auto shown = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (const char* text :
       {"Eingabe", "OK", "Abbruch", "Mond und Erde auf ihren Kepler-Ellipsen",
        "(Version: 17. Februar 2015)",
        "Taste drücken (\"-\",\"+\": rückwärts/vorwärts, \"^\",\"v\": schneller/langsamer, "
        "\"z\": Mond zeichnen,",
        " Blick von Norden", " Blick von der Kante", "Die Tasten",
        "beliebige Taste drücken (\"s\": Bild speichern) ! "})
    EXPECT_TRUE(shown(text)) << text;
  const std::set<std::string> german = Words(texts);
  ASSERT_TRUE(german.contains("Scheibenmitte")) << testing::PrintToString(german);
  ASSERT_TRUE(german.contains("Aufruf"));  // --help

  answerer_.prompts.clear();
  const std::set<std::string> words = Words(TextsOfARun({"--lang", "en"}));
  ASSERT_TRUE(words.contains("eccentricity")) << testing::PrintToString(words);
  EXPECT_EQ(answerer_.prompts[0],
            " Simulate the motion of the Moon or of the Earth (m: Moon, anything else: Earth) ? ");
  EXPECT_EQ(answerer_.proposals[0], "m");
  EXPECT_EQ(answerer_.prompts[4], " Draw the libration loop of the disc centre (y/n) ? ");
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

TEST_F(ProgramTest, TheRealMoonInEnglishWithoutAGermanWord) {
  const std::set<std::string> german = Words(TextsOfAMoonRun({}));
  ASSERT_TRUE(german.contains("Gesamtlibration")) << testing::PrintToString(german);
  const std::set<std::string> words = Words(TextsOfAMoonRun({"--lang", "en"}));
  ASSERT_TRUE(words.contains("libration")) << testing::PrintToString(words);
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

TEST_F(ProgramTest, TheRealMoonFromAPlaceInEnglishWithoutAGermanWord) {
  const std::set<std::string> german = Words(TextsOfAMoonRun({"--place", "52.52,13.40"}));
  ASSERT_TRUE(german.contains("Beobachtungsort")) << testing::PrintToString(german);
  const std::set<std::string> words =
      Words(TextsOfAMoonRun({"--lang", "en", "--place", "52.52,13.40"}));
  ASSERT_TRUE(words.contains("Parallactic")) << testing::PrintToString(words);
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

// The words of a French or Spanish run that the German or the English run
// shows as well, but for those both languages write alike and the words
// French and Spanish share with them as words of their own.
std::set<std::string> ForeignWordsIn(const std::set<std::string>& words,
                                     const std::set<std::string>& german,
                                     const std::set<std::string>& english) {
  const std::set<std::string> own = {
      "Ctrl", "LAT", "LON",  // the key's label; the place's parts in the usage
      // French
      "Azimut", "Date", "Distance", "INSTANT", "Instants", "OPTIONS", "Page", "angle", "axes",
      "central", "centre", "des", "ellipse", "ellipses", "film", "instant", "latitude", "longitude",
      "option", "pause", "phase", "pixels", "point", "points", "position", "questions", "rotation",
      "simulation", "standard", "version",
      // Spanish
      "decimal", "local", "once", "orbital", "real"};
  std::set<std::string> left;
  for (const std::string& word : GermanWordsIn(words, german))
    if (!own.contains(word)) left.insert(word);
  for (const std::string& word : GermanWordsIn(words, english))
    if (!own.contains(word)) left.insert(word);
  return left;
}

TEST_F(ProgramTest, FrenchAndSpanishRunsWithoutAGermanOrEnglishWord) {
  const std::set<std::string> german = Words(TextsOfARun({}));
  const std::set<std::string> english = Words(TextsOfARun({"--lang", "en"}));
  const struct {
    const char* language;
    std::string mode, loop, word;
  } cases[] = {
      {"fr", " Simuler le mouvement de la Lune ou de la Terre (m : Lune, autre chose : Terre) ? ",
       " Dessiner la boucle de libration du centre du disque (o/n) ? ", "excentricit\xC3\xA9"},
      {"es",
       " \xC2\xBFSimular el movimiento de la Luna o de la Tierra (m: Luna, otra cosa: Tierra) ? ",
       " \xC2\xBF"
       "Dibujar el bucle de libraci\xC3\xB3n del centro del disco (s/n) ? ",
       "excentricidad"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    answerer_.prompts.clear();
    answerer_.proposals.clear();
    const std::set<std::string> words = Words(TextsOfARun({"--lang", c.language}));
    ASSERT_TRUE(words.contains(c.word)) << testing::PrintToString(words);
    ASSERT_EQ(answerer_.prompts.size(), 5u);
    EXPECT_EQ(platform::Cp1252ToUtf8(answerer_.prompts[0]), c.mode);
    EXPECT_EQ(answerer_.proposals[0], "m");
    EXPECT_EQ(platform::Cp1252ToUtf8(answerer_.prompts[4]), c.loop);
    EXPECT_EQ(answerer_.proposals[4], std::string(1, c.loop[c.loop.find('/') - 1]));
    EXPECT_EQ(ForeignWordsIn(words, german, english), std::set<std::string>{});
  }
}

TEST_F(ProgramTest, TheRealMoonFromAPlaceInFrenchAndSpanishWithoutAGermanOrEnglishWord) {
  const std::vector<std::string> place = {"--place", "52.52,13.40"};
  const auto moonWords = [&](std::vector<std::string> args) {
    args.insert(args.end(), place.begin(), place.end());
    return Words(TextsOfAMoonRun(args));
  };
  const std::set<std::string> german = moonWords({});
  const std::set<std::string> english = moonWords({"--lang", "en"});
  for (const auto& [language, word] :
       {std::pair{"fr", "Culmination"}, std::pair{"es", "Culminaci\xC3\xB3n"}}) {
    SCOPED_TRACE(language);
    const std::set<std::string> words = moonWords({"--lang", language});
    ASSERT_TRUE(words.contains(word)) << testing::PrintToString(words);
    EXPECT_EQ(ForeignWordsIn(words, german, english), std::set<std::string>{});
  }
}

// The Moon's map named on the command line: a Moon run's disc view shows
// it (one that cannot be read ends the program like a bad parameter file).
TEST_F(ProgramTest, MoonMapOnTheCommandLinePaintsTheMoonsDisc) {
  QImage map(64, 32, QImage::Format_RGB32);
  map.fill(QColor(200, 160, 80));
  ASSERT_TRUE(map.save("karte.png"));
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--moon-map", "karte.png", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_Z, 'z');
  ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
  const int r = graf::RoundToInt(Sim.ApparentRadius / 3);
  int lit = 0, all = 0;  // the near side faces the Earth: the map at full brightness
  for (int y = -r / 2; y <= r / 2; ++y)
    for (int x = -r / 2; x <= r / 2; ++x, ++all)
      lit += Px(Sim.DiscX + x, Sim.DiscY + y) == platform::MakeColor(200, 160, 80);
  EXPECT_GT(lit, all * 8 / 10);
}

// A paced frame waits for its instant: it counts as shown (and is recorded,
// and ends a run of so many frames) only once it is drawn.
TEST_F(ProgramTest, APacedFrameCountsAsShownOnceDrawn) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--run", "--pace", "30", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const std::int64_t offset = sim::FramesShown() - Frames();
  bool waited = false;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        waited = waited || sim::Frame.Pending;
        EXPECT_EQ(sim::FramesShown() - Frames(), offset);
        return Frames() >= 5;
      },
      5000));
  EXPECT_TRUE(waited);
}

}  // namespace
