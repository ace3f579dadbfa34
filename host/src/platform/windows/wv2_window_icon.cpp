/*
 * Produces the window's icon handle: the executable's icon resource when it has one, otherwise one
 * built from PNG bytes. decode_png runs the bytes through WIC into 32-bit BGRA pixels held in a
 * Pixels value, and icon_from copies them into a top-down DIB section and combines it with a
 * monochrome mask through CreateIconIndirect. The intermediate bitmaps are deleted once the icon
 * exists, leaving the caller one handle to destroy.
 */
#include "platform/windows/wv2_window_icon.hpp"

// windows.h first (through the header): WIC builds on it.
#include <wincodec.h>

#include <algorithm>
#include <optional>

#include "platform/windows/wv2_com.hpp"

namespace zintaro::platform::webview2 {
namespace {

// Holds width × height × 4 bytes, one BGRA quadruple per pixel.
struct Pixels {
  UINT width = 0;
  UINT height = 0;
  std::vector<BYTE> bgra;  // rows top down, straight alpha
};

std::optional<Pixels> decode_png(const std::vector<std::uint8_t>& png) {
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  Pixels pixels;
  // The chain stops at the first failed step; only frame 0 is decoded, and an empty input, a side
  // of zero or a side above 256 pixels also gives no pixels.
  const bool decoded = !png.empty() &&
                       SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr,
                                                    CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                                    reinterpret_cast<void**>(factory.put()))) &&
                       SUCCEEDED(factory->CreateStream(stream.put())) &&
                       SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()),
                                                              static_cast<DWORD>(png.size()))) &&
                       SUCCEEDED(factory->CreateDecoderFromStream(
                           stream.get(), nullptr, WICDecodeMetadataCacheOnLoad, decoder.put())) &&
                       SUCCEEDED(decoder->GetFrame(0, frame.put())) &&
                       SUCCEEDED(factory->CreateFormatConverter(converter.put())) &&
                       SUCCEEDED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA,
                                                       WICBitmapDitherTypeNone, nullptr, 0,
                                                       WICBitmapPaletteTypeCustom)) &&
                       SUCCEEDED(converter->GetSize(&pixels.width, &pixels.height)) &&
                       pixels.width > 0 && pixels.height > 0 && pixels.width <= 256 &&
                       pixels.height <= 256;
  if (!decoded) return std::nullopt;
  // The size is computed in std::size_t; the largest allowed image, 256 × 256, needs 262144 bytes.
  pixels.bgra.resize(std::size_t{pixels.width} * pixels.height * 4);
  // Rows are tightly packed, so the stride is width × 4: a 48-pixel row takes 192 bytes and the
  // whole buffer is 48 × 192.
  if (FAILED(converter->CopyPixels(nullptr, pixels.width * 4, static_cast<UINT>(pixels.bgra.size()),
                                   pixels.bgra.data()))) {
    return std::nullopt;
  }
  return pixels;
}

HICON icon_from(const Pixels& pixels) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = static_cast<LONG>(pixels.width);
  // A negative height makes the DIB top-down, the same row order WIC copied, so no flip is needed.
  header.bV5Height = -static_cast<LONG>(pixels.height);  // top down
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  // BGRA bytes read as a little-endian 32-bit value are 0xAARRGGBB, which is what these four masks
  // describe.
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  // The screen's device context is needed only by CreateDIBSection and is released right after.
  const HDC screen = ::GetDC(nullptr);
  const HBITMAP color = ::CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header),
                                           DIB_RGB_COLORS, &bits, nullptr, 0);
  ::ReleaseDC(nullptr, screen);
  if (color == nullptr) return nullptr;
  // Copies exactly width × height × 4 bytes, the size of the DIB created from the same dimensions
  // at 32 bits.
  std::copy(pixels.bgra.begin(), pixels.bgra.end(), static_cast<BYTE*>(bits));
  // The alpha channel decides; the mask only has to be there.
  const HBITMAP mask = ::CreateBitmap(static_cast<int>(pixels.width),
                                      static_cast<int>(pixels.height), 1, 1, nullptr);
  // TRUE makes an icon rather than a cursor, so the two hotspot values are ignored.
  ICONINFO info{TRUE, 0, 0, mask, color};
  const HICON icon = mask != nullptr ? ::CreateIconIndirect(&info) : nullptr;
  ::DeleteObject(color);
  if (mask != nullptr) ::DeleteObject(mask);
  return icon;
}

}  // namespace

HICON window_icon(int size, const std::vector<std::uint8_t>& png) {
  // A copy of the resource's image, so that the caller destroys either kind alike.
  if (const auto resource = static_cast<HICON>(::LoadImageW(
          ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0))) {
    // A missing resource makes LoadImageW return null, and the PNG is used instead.
    return resource;
  }
  const auto pixels = decode_png(png);
  // Pixels that cannot be decoded give no icon.
  return pixels ? icon_from(*pixels) : nullptr;
}

}  // namespace zintaro::platform::webview2
