"""A small RFB (VNC) client, as a panel's remote viewer speaks it: version 3.3 or 3.8, no security, raw
32-bit pixels. It taps with the pointer, types with key events and reads the framebuffer."""

import socket
import struct
import time
import zlib


class Rfb:
    def __init__(self, port, deadline=120.0):
        end = time.monotonic() + deadline
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=deadline)
                break
            except OSError:
                if time.monotonic() > end:
                    raise
                time.sleep(0.2)
        version = self._read(12)
        if not version.startswith(b"RFB 003."):
            raise RuntimeError(f"not an RFB server: {version!r}")
        if version >= b"RFB 003.007":
            self.sock.sendall(b"RFB 003.008\n")
            count = self._read(1)[0]
            if count == 0:
                raise RuntimeError("the server refused: " + self._reason())
            types = self._read(count)
            if 1 not in types:
                raise RuntimeError(f"the server offers no security type None: {list(types)}")
            self.sock.sendall(bytes([1]))
            if struct.unpack(">I", self._read(4))[0] != 0:
                raise RuntimeError("the server refused: " + self._reason())
        else:
            # Version 3.3, as Qt's vnc platform speaks it: the server names the one security type.
            self.sock.sendall(b"RFB 003.003\n")
            security = struct.unpack(">I", self._read(4))[0]
            if security != 1:
                raise RuntimeError(f"the server asks for security type {security}, not None")
        self.sock.sendall(bytes([1]))  # shared
        self.width, self.height = struct.unpack(">HH", self._read(4))
        self._read(16)  # the server's pixel format, replaced below
        self.name = self._read(struct.unpack(">I", self._read(4))[0]).decode("utf-8", "replace")
        # 32 bits per pixel, depth 24, little endian, true colour, red at bit 16, blue at 0.
        self.sock.sendall(struct.pack(">BxxxBBBBHHHBBBxxx", 0, 32, 24, 0, 1, 255, 255, 255,
                                      16, 8, 0))
        self.sock.sendall(struct.pack(">BxHi", 2, 1, 0))  # encodings: raw only
        self.pixels = bytearray(self.width * self.height * 4)

    def _read(self, n):
        data = bytearray()
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the server closed the connection")
            data += chunk
        return bytes(data)

    def _reason(self):
        return self._read(struct.unpack(">I", self._read(4))[0]).decode("utf-8", "replace")

    def refresh(self):
        """Asks for the whole screen and takes in the update that answers."""
        self.sock.sendall(struct.pack(">BBHHHH", 3, 0, 0, 0, self.width, self.height))
        while True:
            kind = self._read(1)[0]
            if kind == 0:
                break
            if kind == 2:  # bell
                continue
            if kind == 3:  # server cut text
                self._read(3)
                self._read(struct.unpack(">I", self._read(4))[0])
                continue
            if kind == 1:  # colour map entries
                _, count = struct.unpack(">xHH", self._read(5))
                self._read(6 * count)
                continue
            raise RuntimeError(f"unknown server message {kind}")
        rects = struct.unpack(">xH", self._read(3))[0]
        for _ in range(rects):
            x, y, w, h, encoding = struct.unpack(">HHHHi", self._read(12))
            if encoding != 0:
                raise RuntimeError(f"the server sent encoding {encoding}, not raw")
            data = self._read(w * h * 4)
            for row in range(h):
                start = ((y + row) * self.width + x) * 4
                self.pixels[start:start + w * 4] = data[row * w * 4:(row + 1) * w * 4]

    def pixel(self, x, y):
        """(red, green, blue) at x, y of the last refresh."""
        i = (y * self.width + x) * 4
        b, g, r = self.pixels[i:i + 3]
        return r, g, b

    def tap(self, x, y):
        self.sock.sendall(struct.pack(">BBHH", 5, 0, x, y))
        self.sock.sendall(struct.pack(">BBHH", 5, 1, x, y))
        time.sleep(0.05)
        self.sock.sendall(struct.pack(">BBHH", 5, 0, x, y))

    def key(self, keysym):
        for down in (1, 0):
            self.sock.sendall(struct.pack(">BBxxI", 4, down, keysym))

    def save_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.pixel(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            out.write(chunk(b"IEND", b""))
