// libFuzzer target for the picture-header reader: any bytes as the start of a picture file.
//
// Invariants, for any bytes:
//  - an unreadable header declares no size; a readable one declares a positive width and height,
//    and is "too large" exactly when that size is beyond the display's limit;
//  - whatever libpng reads as a PNG up to its pixels, the reader sizes as libpng does, when its
//    first chunk is the header chunk where the format puts it; with another chunk first (libpng
//    passes over an unknown one) the reader declares no size;
//  - whatever libjpeg reads as a JPEG up to its first scan, the reader sizes as libjpeg does (the
//    window decodes JPEG files through it, and the header's size is what keeps a file claiming
//    gigabytes from being decoded at all).
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// After <cstdio>: it uses size_t and FILE without including what declares them.
#include <jpeglib.h>

#include "platform/image_file.h"

namespace {

using platform::ImageHeader;

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "picture header invariant broken: %s\n", what.c_str());
  std::abort();
}

struct Size {
  long long w = 0, h = 0;
};

// libpng's reading up to the first pixel data, from memory, with checksums not checked (a
// damaged checksum does not change what the header says).
struct PngMemory {
  const std::uint8_t* data;
  std::size_t size, pos = 0;
};

bool pngSize(const std::uint8_t* data, std::size_t size, Size& out) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  PngMemory in{data, size};
  bool ok = false;
  if (info && !setjmp(png_jmpbuf(png))) {
    png_set_read_fn(png, &in, [](png_structp p, png_bytep to, png_size_t n) {
      auto* m = static_cast<PngMemory*>(png_get_io_ptr(p));
      if (n > m->size - m->pos) png_error(p, "end of data");
      std::memcpy(to, m->data + m->pos, n);
      m->pos += n;
    });
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    out = {png_get_image_width(png, info), png_get_image_height(png, info)};
    ok = true;
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return ok;
}

struct JpegErrors {
  jpeg_error_mgr mgr;
  std::jmp_buf back;
};

bool jpegSize(const std::uint8_t* data, std::size_t size, Size& out) {
  if (size == 0) return false;
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  cinfo.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->back, 1); };
  errors.mgr.output_message = [](j_common_ptr) {};
  bool ok = false;
  // Nothing that needs destroying lives between here and a jump back.
  if (!setjmp(errors.back)) {
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
      out = {cinfo.image_width, cinfo.image_height};
      ok = true;
    }
  }
  jpeg_destroy_decompress(&cinfo);
  return ok;
}

std::string describe(const ImageHeader& h) {
  const char* status = h.status == ImageHeader::Status::Ok ? "ok" : h.status == ImageHeader::Status::TooLarge ? "too large" : "unreadable";
  return std::string(status) + " " + std::to_string(h.width) + " x " + std::to_string(h.height);
}

void expectSize(const ImageHeader& got, const Size& want, const char* decoder) {
  const auto clamp = [](long long v) { return std::min<long long>(v, 0x7fffffff); };
  if (got.status == ImageHeader::Status::Unreadable || got.width != clamp(want.w) || got.height != clamp(want.h))
    broken(std::string(decoder) + " reads " + std::to_string(want.w) + " x " + std::to_string(want.h) +
           ", the header reader " + describe(got));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ImageHeader h = platform::imageHeaderOf(data, size);
  int w = -1, hh = -1;
  const bool sized = h.size(w, hh);
  switch (h.status) {
    case ImageHeader::Status::Unreadable:
      if (sized || h.width != 0 || h.height != 0) broken("an unreadable header declares " + describe(h));
      break;
    case ImageHeader::Status::Ok:
    case ImageHeader::Status::TooLarge:
      if (!sized || w != h.width || hh != h.height || h.width <= 0 || h.height <= 0)
        broken("a readable header declares " + describe(h));
      if ((h.status == ImageHeader::Status::Ok) != platform::imageSizeAllowed(h.width, h.height))
        broken("the limit is misapplied: " + describe(h));
      break;
  }
  Size want;
  if (pngSize(data, size, want)) {
    if (std::memcmp(data + 12, "IHDR", 4) == 0)
      expectSize(h, want, "libpng");
    else if (h.status != ImageHeader::Status::Unreadable)
      broken("a PNG whose first chunk is not its header is sized " + describe(h));
  }
  if (jpegSize(data, size, want)) expectSize(h, want, "libjpeg");
  return 0;
}
