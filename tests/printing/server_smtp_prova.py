#!/usr/bin/env python3
"""A small SMTP server for the tests: listens on 127.0.0.1, prints its port, and writes each message it
accepts to the folder given (N.eml, with the envelope in N.busta). It offers AUTH PLAIN and AUTH LOGIN and
accepts only the login and password given; it stops when its standard input closes. With a fourth argument
"starttls" it also offers STARTTLS, with a certificate for 127.0.0.1 that it writes as certificato.pem in the
folder. Every command verb it receives is noted, one a line, in comandi.log (never what follows the verb)."""
import base64
import os
import socket
import ssl
import subprocess
import sys
import threading

cartella, utente, password = sys.argv[1], sys.argv[2], sys.argv[3]
con_tls = len(sys.argv) > 4 and sys.argv[4] == "starttls"
contatore = [0]
blocco = threading.Lock()
contesto = None
if con_tls:
    certificato = os.path.join(cartella, "certificato.pem")
    chiave = os.path.join(cartella, "chiave.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", chiave, "-out",
                    certificato], check=True, capture_output=True)
    contesto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contesto.load_cert_chain(certificato, chiave)


def annota(verbo):
    with blocco, open(os.path.join(cartella, "comandi.log"), "a") as log:
        log.write(verbo + "\n")


def sessione(conn):
    f = conn.makefile("rb")
    cifrata = [False]

    def invia(riga):
        conn.sendall((riga + "\r\n").encode())

    def leggi():
        riga = f.readline()
        if not riga:
            raise EOFError
        return riga.decode("utf-8", "replace").rstrip("\r\n")

    autenticato, mittente, destinatari = False, None, []
    invia("220 prova ESMTP")
    try:
        while True:
            comando = leggi()
            verbo = comando.split(" ")[0].upper()
            annota(verbo)
            if verbo in ("EHLO", "HELO"):
                invia("250-prova")
                if contesto is not None and not cifrata[0]:
                    invia("250-STARTTLS")
                invia("250-AUTH PLAIN LOGIN")
                invia("250 8BITMIME")
            elif verbo == "AUTH":
                parti = comando.split(" ")
                if parti[1].upper() == "PLAIN":
                    dati = parti[2] if len(parti) > 2 else None
                    if dati is None:
                        invia("334 ")
                        dati = leggi()
                    _, u, p = base64.b64decode(dati).decode().split("\0")
                else:
                    invia("334 VXNlcm5hbWU6")
                    u = base64.b64decode(leggi()).decode()
                    invia("334 UGFzc3dvcmQ6")
                    p = base64.b64decode(leggi()).decode()
                if u == utente and p == password:
                    autenticato = True
                    invia("235 ok")
                else:
                    invia("535 5.7.8 credenziali non valide")
            elif verbo == "MAIL":
                if not autenticato:
                    invia("530 autenticazione richiesta")
                    continue
                mittente, destinatari = comando[10:].strip(), []
                invia("250 ok")
            elif verbo == "RCPT":
                destinatari.append(comando[8:].strip())
                invia("250 ok")
            elif verbo == "DATA":
                invia("354 fine con .")
                righe = []
                while True:
                    riga = f.readline()
                    if riga in (b".\r\n", b".\n", b""):
                        break
                    if riga.startswith(b".."):
                        riga = riga[1:]
                    righe.append(riga)
                contatore[0] += 1
                base = os.path.join(cartella, str(contatore[0]))
                with open(base + ".busta", "w") as b:
                    b.write(mittente + "\n" + "\n".join(destinatari) + "\n")
                with open(base + ".eml", "wb") as m:
                    m.write(b"".join(righe))
                invia("250 accettato")
            elif verbo == "STARTTLS" and contesto is not None and not cifrata[0]:
                invia("220 pronto")
                conn = contesto.wrap_socket(conn, server_side=True)
                f = conn.makefile("rb")
                cifrata[0] = True
                autenticato = False
            elif verbo == "RSET":
                invia("250 ok")
            elif verbo == "QUIT":
                invia("221 ciao")
                break
            else:
                invia("502 non previsto")
    except (EOFError, OSError, ValueError):
        pass
    finally:
        conn.close()


def ascolta(server):
    while True:
        try:
            conn, _ = server.accept()
        except OSError:
            return
        threading.Thread(target=sessione, args=(conn,), daemon=True).start()


server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(5)
print(server.getsockname()[1], flush=True)
threading.Thread(target=ascolta, args=(server,), daemon=True).start()
sys.stdin.read()
server.close()
