"""PNG pictures of 8-bit RGB pixels, each row unfiltered: what the
end-to-end scripts save when two captures differ, and offer on a clipboard."""
import struct
import zlib


def encode_png(width, height, rgb):
    """The PNG file of width x height RGB pixels, row after row."""
    rows = b"".join(b"\x00" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def rgb_of_bgrx(bgrx):
    """The RGB bytes of X's 32-bit pixels (blue, green, red, unused)."""
    rgb = bytearray(len(bgrx) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
    return bytes(rgb)
