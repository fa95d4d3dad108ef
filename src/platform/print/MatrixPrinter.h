// Matrix-printer jobs: pages of characters placed at (line, column), sent to
// the printer as it expects them — Windows-1252 text, the line spacing as
// ESC "0" (8 lines per inch) or ESC "2" (6 lines per inch), CR LF after each
// line and FF between pages — through a printer queue (lp, raw) or straight
// to a device; or drawn into a PDF file for a look before paper is used.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Classes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace print {

enum class TLinhasPolegada { Seis, Oito };

// The pitch of the text: 10 or 12 characters per inch.
enum class TPassoFonte { Cpp10, Cpp12 };

// Styles of a text, switched on before it and off after it by the printers'
// ESC/P codes: bold ESC "E" / ESC "F"; 12 characters per inch ESC "M" /
// ESC "P"; condensed (17 per inch) SI / DC2; 20 per inch ESC "M" SI / DC2
// ESC "P". The positions of a page stay those of the default pitch.
enum TEstiloMatricial : unsigned { emNegrito = 1, emComp12 = 2, emComp17 = 4, emComp20 = 8 };

// Where a job goes: a printer queue of the system (lp -d QUEUE -o raw), a
// device that already exists (a character device or a FIFO; never a file it
// would create), or a PDF file.
struct DestinoImpressao {
    enum Tipo { Fila, Dispositivo, Pdf } tipo = Fila;
    QString nome;   // queue name (empty: the system's default), device path or PDF path
};

// Where the workstation's jobs go unless a print dialog chooses: the device
// or ".pdf" file of the setting ERP_IMPRESSORA_MATRICIAL, else the system's
// default queue.
DestinoImpressao DestinoPadrao();

class TMatrixPrinter : public ui::TComponent {
    UI_CLASS(TMatrixPrinter, ui::TComponent)
public:
    explicit TMatrixPrinter(ui::TComponent *AOwner = nullptr);

    // The page: lines and columns of characters, and the line spacing.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLinhasPolegada TamanhoQteLPP = TLinhasPolegada::Seis;
    int Copias = 1;
    DestinoImpressao Destino;
    // The job's pitch: Cpp12 begins the job with ESC "M"; Cpp10 leaves the
    // printer's own.
    TPassoFonte PassoPadrao = TPassoFonte::Cpp10;

    // Starts a job on a blank first page (a job still open is dropped).
    void Abrir();
    // Lets the user choose the queue and the copies (the dialogs service's
    // print dialog); false when cancelled. Where the workstation's setting
    // ERP_IMPRESSORA_MATRICIAL names a device (or a file ending in ".pdf")
    // the jobs go there without asking.
    bool Setup();
    // Text at a 1-based line and column of the current page; what passes the
    // page's last column is cut, a line past the last one is an error.
    void Imprime(int linha, int coluna, const QString &texto);
    // The same in a set of TEstiloMatricial styles.
    void ImprimeEstilo(int linha, int coluna, const QString &texto, unsigned estilos);
    void NovaPagina();
    // Ends the job and sends it to its destination; raises data::Exception
    // with the system's reason when it cannot be sent.
    void Fechar();
    // Ends the job without sending it.
    void Descarta() { aberto_ = false; }

    // Sends bytes made for the printer as they are (a text with its own line
    // ends and form feeds) to the destination; a PDF shows them as pages.
    void EnviaBytes(const QByteArray &bytes);

    bool Aberto() const { return aberto_; }
    // The pages of the open (or last) job, one text per line, trailing
    // blanks dropped.
    std::vector<QStringList> Paginas() const { return paginas_; }
    // The bytes the printer receives for the job (copies included).
    QByteArray Bytes() const;

private:
    void enviaFila(const QByteArray &bytes) const;
    void gravaPdf() const;
    std::vector<QStringList> paginas_;
    struct TrechoEstilo {
        int linha, coluna, tamanho;
        unsigned estilos;
    };
    std::vector<std::vector<TrechoEstilo>> estilos_; // per page
    bool aberto_ = false;
};

// Text as Windows-1252 bytes; characters outside it become "?".
QByteArray Windows1252(const QString &texto);

// Writes each piece, in order and whole, to a device that already exists (a
// character device or a FIFO); never creates or truncates a file. Raises
// data::Exception naming the device and the system's reason.
void EnviaAoDispositivo(const QString &dispositivo, const QList<QByteArray> &partes);

} // namespace print
