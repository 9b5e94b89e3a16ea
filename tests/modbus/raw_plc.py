#!/usr/bin/python3
"""A Modbus TCP controller on raw sockets that answers wrongly on purpose.

It serves holding registers on 127.0.0.1 (all 0 unless --set) and prints, one line each, what
happens, with the time since its start in ms:
    listening on 127.0.0.1:PORT
    T accept
    T request tid=1 unit=1 function=3 address=100 count=1
    T request tid=2 unit=1 function=6 address=100 count=1 values=2125
    T reply tid=1 unit=1 function=3 fault=none
    T close

  --port N           the port (0: a free one)
  --set ADDR=VALUE   a register's value (0 to 65535) at start
  --fault KIND       how the replies to the chosen requests are wrong:
                     transaction, protocol, unit   the MBAP field off by one
                     function   a read answered as a function 6 echo, a write as a function 3 read
                     address    a write echo of the next register
                     count      a write echo with the count (16) or value (6) off by one
                     bytecount  a read reply whose byte count is off by two
                     length     the MBAP length field five bytes long: the reply never ends
                     shortlength  the MBAP length field 1, which no frame can have
                     close      no reply: every connection is closed as soon as it is taken
  --on read|write    which requests get the fault (default both)
  --skip N           the first N of them are answered rightly
  --times N          only N of them get it (default all)
A write is taken whatever its reply. Runs until SIGTERM.
"""

import argparse
import signal
import socket
import struct
import sys
import threading
import time

START = time.monotonic()
LOCK = threading.RLock()


def log(text):
    with LOCK:
        print(f"{int((time.monotonic() - START) * 1000)} {text}", flush=True)


class Plc:
    def __init__(self, args):
        self.registers = {}
        for item in args.set:
            address, _, value = item.partition("=")
            self.registers[int(address)] = int(value) & 0xFFFF
        self.fault = args.fault
        self.on = args.on
        self.skip = args.skip
        self.times = args.times
        self.chosen = 0

    def faulty(self, function):
        kind = "read" if function == 3 else "write"
        if self.fault in (None, "close") or self.on not in (None, kind):
            return None
        self.chosen += 1
        if self.chosen <= self.skip:
            return None
        if self.times is not None and self.chosen > self.skip + self.times:
            return None
        return self.fault

    def words(self, address, count):
        return [self.registers.get(address + i, 0) for i in range(count)]

    def answer(self, tid, unit, pdu):
        """The reply frame to one request, made wrong as asked."""
        function = pdu[0]
        address, second = struct.unpack(">HH", pdu[1:5])
        values = []
        if function == 3:
            count = second
        elif function == 6:
            count, values = 1, [second]
        elif function == 16:
            count = second
            values = list(struct.unpack(f">{count}H", pdu[6:6 + 2 * count]))
        else:
            body = bytes([function | 0x80, 1])
            return struct.pack(">HHHB", tid, 0, len(body) + 1, unit) + body, "none", function
        log(f"request tid={tid} unit={unit} function={function} address={address} count={count}"
            + (f" values={','.join(map(str, values))}" if values else ""))
        for i, value in enumerate(values):
            self.registers[address + i] = value
        fault = self.faulty(function) or "none"
        protocol = 0
        if fault == "transaction":
            tid = (tid + 1) & 0xFFFF
        elif fault == "protocol":
            protocol = 1
        elif fault == "unit":
            unit = (unit + 1) & 0xFF
        if function == 3 and fault == "function":
            body = struct.pack(">BHH", 6, address, self.words(address, 1)[0])
        elif function != 3 and fault == "function":
            body = bytes([3, 2 * count]) + struct.pack(f">{count}H", *self.words(address, count))
        elif function == 3:
            data = struct.pack(f">{count}H", *self.words(address, count))
            byte_count = len(data) + 2 if fault == "bytecount" else len(data)
            body = bytes([3, byte_count]) + data
        else:
            echoed_address = address + 1 if fault == "address" else address
            echoed = second + 1 if fault == "count" else second
            body = struct.pack(">BHH", function, echoed_address, echoed & 0xFFFF)
        length = len(body) + 1
        if fault == "length":
            length += 5
        elif fault == "shortlength":
            length = 1
        frame = struct.pack(">HHHB", tid, protocol, length, unit) + body
        return frame, fault, function


def serve(connection, plc):
    buffer = b""
    with connection:
        while True:
            try:
                chunk = connection.recv(4096)
            except OSError:
                chunk = b""
            if not chunk:
                log("close")
                return
            buffer += chunk
            while len(buffer) >= 7:
                tid, _, length, unit = struct.unpack(">HHHB", buffer[:7])
                if len(buffer) < 6 + length:
                    break
                pdu, buffer = buffer[7:6 + length], buffer[6 + length:]
                with LOCK:
                    reply, fault, function = plc.answer(tid, unit, pdu)
                log(f"reply tid={tid} unit={unit} function={function} fault={fault}")
                connection.sendall(reply)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--fault")
    parser.add_argument("--on", choices=["read", "write"])
    parser.add_argument("--skip", type=int, default=0)
    parser.add_argument("--times", type=int)
    args = parser.parse_args()
    plc = Plc(args)
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", args.port))
    server.listen(16)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"listening on 127.0.0.1:{server.getsockname()[1]}", flush=True)
    while True:
        connection, _ = server.accept()
        log("accept")
        if args.fault == "close":
            connection.close()
            log("close")
            continue
        threading.Thread(target=serve, args=(connection, plc), daemon=True).start()


if __name__ == "__main__":
    main()
