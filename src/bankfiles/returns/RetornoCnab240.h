// The CNAB 240 payment return (FEBRABAN 240 positions: file header, lote
// headers, detail segments, lote trailers, file trailer), read by a table of
// positions per segment. The Banco do Brasil reader is the model; the generic,
// Bradesco and Real readers are variants of its table, and the other banks'
// CNAB 240 readers derive from it with their own tables and grading.
#pragma once

#include "bankfiles/returns/RetornoComum.h"

#include <QList>

#include <map>
#include <vector>

namespace retorno {

enum class FormaCampoTotal {
    DadosBancarios,                 // BANCO/AGENCIA-DIGITO/CONTA-DIGITO
    Nome,                           // BANCO/FORNECEDOR
    DadosBancariosSeBancoProprio    // bank data for the own bank, else the name form
};

// Where a segment carries the row's columns (an absent position leaves the
// column empty).
struct SegmentoCnab240 {
    QChar codigo;
    Pos item, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    Pos valorDocumento, valorPagamento, vencimento, dataOcorrencia;
    FormaCampoTotal campoTotal = FormaCampoTotal::DadosBancarios;
    int bancoProprio = 0;   // branch and account only when BANCO is this bank
};

// A segment whose positions depend on the tribute it pays: the code at 18-19
// of the detail chooses them (a bank's N records place each tribute's amounts
// and dates apart).
struct VarianteTributo {
    QStringList codigos;
    SegmentoCnab240 segmento;
};

// How the item number (the company's reference) is read.
enum class ItemNumero {
    Digitos,         // the digits of the field; NUMERO_PAGAMENTO the digit text
    ValorNumerico,   // the digits as a number, 0 when none; NUMERO_PAGAMENTO that number
    Texto            // the trimmed text must be a number; NUMERO_PAGAMENTO the text
};

// When a segment J is the optional J-52 record (skipped).
enum class RegraJ52 { MovimentoEmBranco, Sempre, Nunca };

// The segments of a bank's files that another bank's table does not read:
// the bank's own reader places their item elsewhere, or reads segments the
// table has not.
struct SegmentosDeOutroLeiaute {
    QString segmentos;
    QString leitor;                    // the bank's own reader
};

struct LayoutCnab240 {
    QString nome;                      // the reader, as the bank register names it
    QList<qint64> bancos;              // banks whose files it reads (none: any bank)
    std::map<qint64, SegmentosDeOutroLeiaute> outrosLeiautes;   // by bank (the generic table)
    std::vector<SegmentoCnab240> segmentos;
    std::vector<VarianteTributo> tributos;   // variants of a segment by tribute code
    ItemNumero item = ItemNumero::Digitos;
    RegraJ52 j52 = RegraJ52::MovimentoEmBranco;
    bool leCabecalho = false;          // the file header is read before the loop
    bool marcaAgendamento = true;      // AGENDAMENTO 0/1 on graded rows
    bool dataEmBrancoGradua = false;   // only "00000000" leaves a row ungraded
    int codigos = 5;                   // occurrence codes read (IR1 onwards)

    // A segment of the table, to build a bank's table from another's.
    SegmentoCnab240 &Segmento(QChar codigo) {
        for (SegmentoCnab240 &s : segmentos)
            if (s.codigo == codigo)
                return s;
        SegmentoCnab240 novo;
        novo.codigo = codigo;
        segmentos.push_back(novo);
        return segmentos.back();
    }
    // The positions of a detail line: its segment's, or its tribute's variant
    // of them; null when the table has no such segment.
    const SegmentoCnab240 *SegmentoDaLinha(const QString &linha) const;
    void Remove(QChar codigo) {
        std::erase_if(segmentos, [codigo](const SegmentoCnab240 &s) { return s.codigo == codigo; });
    }
};

class LeitorCnab240 : public LeitorRetorno {
public:
    explicit LeitorCnab240(LayoutCnab240 layout) : layout_(std::move(layout)) {}

    int TamanhoRegistro() const override { return 240; }
    QString NomeLeiaute() const override { return QStringLiteral("CNAB 240"); }
    bool TemTrailer() const override { return true; }
    bool EhTrailer(const QString &linha) const override { return linha.mid(7, 1) == QLatin1String("9"); }
    void Inicio(Execucao &ex) override;
    bool LeCabecalho() const override { return layout_.leCabecalho; }
    void Cabecalho(const QString &linha, Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row,
                  Execucao &ex) override;
    void Final(Execucao &ex) override;

    const LayoutCnab240 &Layout() const { return layout_; }

protected:
    const SegmentoCnab240 *Segmento(QChar codigo) const;
    bool EhJ52(const QString &linha) const;
    // SITUACAO, DATA_PAGAMENTO (and AGENDAMENTO) from the first code.
    virtual void Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row,
                        Execucao &ex);
    // Whether the line still carries IR1 to decide the grade; a cut line
    // leaves a notice instead.
    bool CodigoGraduavel(const QString &linha, const SegmentoCnab240 &seg, Execucao &ex) const;
    QString NumeroPagamento(const QString &campo) const;
    // How the item is looked up: its kind (by the reference's letter) and key;
    // a key without a letter is also looked up among the transfers.
    void ChaveItem(const QString &campo, Detalhe &d) const;
    // The file header: a remittance, a file of another bank.
    void ConfereCabecalho(const QString &linha, Execucao &ex);
    // A lote still open (a lote header, or the end of the file, before its trailer).
    void LoteSemTrailer(Execucao &ex);
    // Whether the row is graded from its outcome date (zeros: no grade).
    bool DeveGraduar(const QString &linha, const SegmentoCnab240 &seg, Execucao &ex) const;
    // "OK" on the outcome date.
    void Aprova(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) const;
    static void Rejeita(LinhaRetorno &row);
    // Any of the row's codes.
    static bool TemCodigo(const LinhaRetorno &row, const QString &codigo);
    // Any of the codes of a detail line (before its row exists).
    static bool LinhaTemCodigo(const QString &linha, const QString &codigo);

    LayoutCnab240 layout_;
    QString formaPagamento_;     // of the last lote header
    int linhaFormaPagamento_ = 0;
    QString referenciaA_;        // item reference of the lote's last segment A
    qint64 registros_ = 0;       // lines that are records of the layout
    bool cabecalhoVisto_ = false;
    qint64 loteAberto_ = 0;      // line of the lote header whose trailer is still to come
};

// The tables of the four readers.
LayoutCnab240 LayoutBrasil();
LayoutCnab240 LayoutCnab240Generico();
LayoutCnab240 LayoutBradescoCnab240();
LayoutCnab240 LayoutReal();

} // namespace retorno
