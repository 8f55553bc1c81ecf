// SPDX-License-Identifier: GPL-3.0-or-later
// The title file's search.
#include "titlefile/TitleFile.h"

#include <vector>

#include "graphics/KernGraf.h"
#include "platform/Translate.h"

namespace sim {

std::string FindTitleFile(const std::string& baseName, const std::string& executablePath) {
  const std::size_t slash = executablePath.find_last_of('/');
  const std::string executableFolder =
      slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
  const std::string folders[] = {"", executableFolder,
                                 executableFolder + LIBRATION_DATA_FROM_BIN "/"};
  std::vector<std::string> names;
  if (platform::Language() != "de") names.push_back(baseName + "." + platform::Language() + ".txt");
  names.push_back(baseName + ".txt");
  for (const std::string& name : names)
    for (const std::string& folder : folders)
      if ((folder.empty() || !executableFolder.empty()) && graf::FileReadable(folder + name))
        return folder + name;
  return {};
}

}  // namespace sim
