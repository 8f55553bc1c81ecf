// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of pictures the page gives the program (a map): what a header
// declares before anything is decoded, the size a picture is wanted at, and
// the desktop's limit on its pixels.
'use strict';
window.LibrationPictureSize = (() => {
  // The size a picture's header declares (PNG, GIF, BMP, JPEG), read before
  // anything is decoded; null where the header gives none.
  const declaredSize = (b) => {
    const u16 = (i) => b[i] << 8 | b[i + 1];
    const u32 = (i) => (b[i] << 24 | b[i + 1] << 16 | b[i + 2] << 8 | b[i + 3]) >>> 0;
    const le16 = (i) => b[i] | b[i + 1] << 8;
    const le32 = (i) => b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24;
    if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4E && b[3] === 0x47)
      return {width: u32(16), height: u32(20)};
    if (b.length >= 10 && b[0] === 0x47 && b[1] === 0x49 && b[2] === 0x46) return {width: le16(6), height: le16(8)};
    if (b.length >= 26 && b[0] === 0x42 && b[1] === 0x4D)
      return {width: Math.abs(le32(18)), height: Math.abs(le32(22))};
    if (b.length >= 4 && b[0] === 0xFF && b[1] === 0xD8) {
      // The first frame header (SOF0 to SOF15 but DHT, JPG and DAC).
      for (let i = 2; i + 9 < b.length && b[i] === 0xFF;) {
        const marker = b[i + 1];
        if (marker >= 0xC0 && marker <= 0xCF && ![0xC4, 0xC8, 0xCC].includes(marker))
          return {width: u16(i + 7), height: u16(i + 5)};
        i += 2 + u16(i + 2);
      }
    }
    return null;
  };

  // The size the picture is wanted at: fitted into fitWidth x fitHeight as
  // the desktop's Qt sizes it, or its own.
  const wantedSize = (width, height, fitWidth, fitHeight) => {
    if (!(fitWidth > 0 && fitHeight > 0 && (width > fitWidth || height > fitHeight))) return [width, height];
    const w = Math.floor(fitHeight * width / height);
    const [wantedWidth, wantedHeight] = w <= fitWidth ? [w, fitHeight]
      : [fitWidth, Math.floor(fitWidth * height / width)];
    return [Math.max(wantedWidth, 1), Math.max(wantedHeight, 1)];
  };
  // The desktop's limit: the whole picture's pixels, a JPEG's at most
  // twice the size wanted in each direction (its decoder scales as it reads).
  const tooLarge = (bytes, width, height, fitWidth, fitHeight, mostPixels) => {
    const [wantedWidth, wantedHeight] = wantedSize(width, height, fitWidth, fitHeight);
    const jpeg = bytes[0] === 0xFF && bytes[1] === 0xD8;
    return (jpeg ? Math.min(width * height, 4 * wantedWidth * wantedHeight) : width * height) > mostPixels;
  };

  return {declaredSize, wantedSize, tooLarge};
})();
