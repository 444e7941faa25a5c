"""The game-master command cipher as written down in docs/wire.md, for the stand-in server.

Payload: one byte N, N password bytes (character table: ASCII), then the Base64 of the
AES-256-CBC (PKCS#7) cipher of the command's UTF-8 text. The key is SHA-1 over the password
and the salt, extended to 32 bytes by SHA-1 over a decimal counter prefix.
"""

import base64
import hashlib

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

SALT = b"qwmbtu72vnpe51hd"
VECTOR = b"hv5rk0gmzt6ycx2f"
ITERATIONS = 2
KEY_BYTES = 32

# 50000 as the client writes it: a signed 16-bit id, no offset.
CMD_GM_COMMAND = 50000 - 65536


def derive_key(password):
    base = hashlib.sha1(password + SALT).digest()
    for _ in range(ITERATIONS - 2):
        base = hashlib.sha1(base).digest()
    key = b""
    block = 0
    while len(key) < KEY_BYTES:
        prefix = b"" if block == 0 else str(block).encode("ascii")
        key += hashlib.sha1(prefix + base).digest()
        block += 1
    return key[:KEY_BYTES]


def encipher(text, password):
    """The Base64 text of the command enciphered with that password."""
    padder = padding.PKCS7(128).padder()
    plain = padder.update(text.encode("utf-8")) + padder.finalize()
    encryptor = Cipher(algorithms.AES(derive_key(password)), modes.CBC(VECTOR)).encryptor()
    return base64.b64encode(encryptor.update(plain) + encryptor.finalize()).decode("ascii")


def payload(text, password):
    """The whole payload of command 50000 for a text and a password (bytes)."""
    return bytes([len(password)]) + password + encipher(text, password).encode("ascii")


def decipher(data):
    """The command text of a payload; ValueError when it does not read."""
    if not data:
        raise ValueError("empty payload")
    n = data[0]
    if not 4 <= n <= 7 or len(data) < 1 + n:
        raise ValueError("password length %d" % n)
    password = bytes(data[1:1 + n])
    cipher = base64.b64decode(bytes(data[1 + n:]), validate=True)
    decryptor = Cipher(algorithms.AES(derive_key(password)), modes.CBC(VECTOR)).decryptor()
    padded = decryptor.update(cipher) + decryptor.finalize()
    unpadder = padding.PKCS7(128).unpadder()
    return (unpadder.update(padded) + unpadder.finalize()).decode("utf-8")
