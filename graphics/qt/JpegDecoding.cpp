#include "JpegDecoding.h"

#include "DecodedImage.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return; the jump goes back to the one
// function below that holds the library's calls, past C frames only.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void OnFatal(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings (a truncated stream, say) are not printed: the picture still decodes as far as it goes.
void OnMessage(j_common_ptr /*info*/) {}

class Decompressor {
public:
    Decompressor() {
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = OnFatal;
        m_errors.manager.output_message = OnMessage;
        jpeg_create_decompress(&m_info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&m_info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Fills `image`; false when the library gave up. Nothing here has a destructor the jump could skip.
    bool Read(std::span<const std::byte> bytes, QImage& image) {
        if (setjmp(m_errors.jump) != 0)
            return false;
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&m_info, TRUE);
        // QImage's RGB32 is a native-endian word 0xFFRRGGBB: bytes B, G, R, X on a little-endian machine.
        m_info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        jpeg_start_decompress(&m_info);
        image = NewDecodedImage(m_info.output_width, m_info.output_height, QImage::Format_RGB32);
        if (image.isNull())
            return false;
        while (m_info.output_scanline < m_info.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(m_info.output_scanline));
            jpeg_read_scanlines(&m_info, &row, 1);
        }
        jpeg_finish_decompress(&m_info);
        return true;
    }

private:
    jpeg_decompress_struct m_info{};
    JpegErrors m_errors;
};

} // namespace

QImage DecodeJpeg(std::span<const std::byte> bytes) {
    Decompressor decompressor;
    QImage image;
    if (!decompressor.Read(bytes, image))
        return {};
    return image;
}
