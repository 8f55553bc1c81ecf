// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time services: the reasons given for system errors.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace platform {
namespace {

// Every reason is German; an error without a text of our own is named by
// its number alone, never by the system's English text.
TEST(Runtime, SystemErrorsHaveGermanReasons) {
  ASSERT_EQ(Language(), "de");
  struct Case {
    int err;
    const char* reason;  // UTF-8
  };
  const Case cases[] = {
      {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
      {EACCES, "Keine Berechtigung"},
      {EPERM, "Keine Berechtigung"},
      {ENOSPC, "Kein Platz mehr auf dem Datentr\xC3\xA4ger"},
      {EDQUOT, "Der Speicherplatz des Benutzers ist ersch\xC3\xB6pft"},
      {EROFS, "Schreibgesch\xC3\xBCtztes Dateisystem"},
      {ENAMETOOLONG, "Dateiname zu lang"},
      {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis"},
      {EISDIR, "Ist ein Verzeichnis"},
      {EEXIST, "Die Datei gibt es schon"},
      {EIO, "Ein- oder Ausgabefehler des Ger\xC3\xA4ts"},
      {EINVAL, "Ung\xC3\xBCltiges Argument"},
      {EMFILE, "Zu viele offene Dateien"},
      {ELOOP, "Zu viele symbolische Verkn\xC3\xBCpfungen im Pfad"},
      {EBADF, "Systemfehler 9"},
      {ETXTBSY, "Systemfehler 26"},
      {0, "Systemfehler 0"},
      {99999, "Systemfehler 99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    EXPECT_EQ(ErrnoText(c.err), c.reason);
  }
}

}  // namespace
}  // namespace platform
