/*
 * Turns the lines of a CNAB 240 payment return into graded rows, with every field position taken
 * from a layout table instead of being fixed in the reading code. The Layout functions build those
 * tables, most of them as altered copies of the base one. Classifica decides which lines are
 * payment items and extracts a search key; Preenche later fills the row from the same line and the
 * item found, and Gradua sets the outcome. The open batch, its payment form and the last A
 * reference are carried from line to line, so Classifica has to see the lines in file order. Final
 * closes the run.
 */
#include "bankfiles/returns/RetornoCnab240.h"

#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"

namespace retorno {

// ------------------------------------------------------------ tables

LayoutCnab240 LayoutBrasil() {
    // Positions are 1-based and include both ends, so {74, 93} is a field of 20 characters. The
    // generic, Bradesco and Real tables start as copies of this one: a position changed here moves
    // in them too, unless they set it themselves.
    LayoutCnab240 l;
    SegmentoCnab240 a;
    a.codigo = 'A';
    a.item = {74, 93};
    a.fornecedor = {44, 73};
    a.banco = {21, 23};
    a.agencia = {24, 28};
    a.digitoAgencia = {29, 29};
    a.conta = {30, 41};
    a.digitoConta = {42, 42};
    a.valorDocumento = a.valorPagamento = {163, 177};
    a.vencimento = {94, 101};
    a.dataOcorrencia = {155, 162};
    a.campoTotal = FormaCampoTotal::DadosBancarios;

    SegmentoCnab240 j;
    j.codigo = 'J';
    j.item = {183, 202};
    j.fornecedor = {62, 91};
    j.banco = {18, 20};
    // This segment sets no branch or account. Preenche tests Existe() before reading such fields,
    // and the J row is described by its name form instead.
    j.valorDocumento = j.valorPagamento = {153, 167};
    j.vencimento = {92, 99};
    j.dataOcorrencia = {145, 152};
    j.campoTotal = FormaCampoTotal::Nome;

    SegmentoCnab240 o;
    o.codigo = 'O';
    o.item = {123, 142};
    o.fornecedor = {62, 91};
    o.banco = {18, 20};
    o.agencia = {38, 41};
    o.conta = {42, 48};
    // Branch and account are read only when the bank at 18-20 is 356. With any other bank there,
    // Preenche skips them and CAMPO_TOTAL takes the name form.
    o.bancoProprio = 356;
    o.valorDocumento = o.valorPagamento = {108, 122};
    o.vencimento = {92, 99};
    o.dataOcorrencia = {100, 107};
    o.campoTotal = FormaCampoTotal::DadosBancariosSeBancoProprio;

    SegmentoCnab240 n;
    n.codigo = 'N';
    n.item = {18, 37};
    n.fornecedor = {58, 87};
    // The bank is the record's own code at 1-3, the same positions Preenche uses for CODIGO_BANCO.
    n.banco = {1, 3};
    n.valorDocumento = n.valorPagamento = {96, 110};
    n.vencimento = {88, 95};
    // Shares 88-95 with the due date, so an approved N item takes its payment date from the due
    // date field.
    n.dataOcorrencia = {88, 95};
    n.campoTotal = FormaCampoTotal::DadosBancarios;

    l.nome = QStringLiteral("brasil");
    l.bancos = {1};
    l.segmentos = {a, j, o, n};
    l.item = ItemNumero::Digitos;
    l.j52 = RegraJ52::MovimentoEmBranco;
    return l;
}

// The generic table given another bank's file: the segments it cannot read
// of the banks whose own readers' tables differ from it (the item elsewhere,
// or a segment the generic table has not), from those tables.
static std::map<qint64, SegmentosDeOutroLeiaute> SegmentosDosOutrosLeiautes(const LayoutCnab240 &generico,
                                                                            const std::vector<LayoutCnab240> &proprios) {
    std::map<qint64, SegmentosDeOutroLeiaute> r;
    for (const LayoutCnab240 &p : proprios) {
        QString segmentos;
        for (const SegmentoCnab240 &s : p.segmentos) {
            const SegmentoCnab240 *g = nullptr;
            for (const SegmentoCnab240 &x : generico.segmentos)
                if (x.codigo == s.codigo)
                    g = &x;
            // Only the item's position is compared; a supplier or date field placed elsewhere does
            // not count. An own table with A's item at 74-93 adds nothing, one with it at 74-88
            // would add "A".
            if (!g || g->item.de != s.item.de || g->item.ate != s.item.ate)
                segmentos += s.codigo;
        }
        // A bank whose segments all agree gets no entry, and its lines are then read with the
        // generic table like those of any other bank.
        if (!segmentos.isEmpty())
            for (qint64 banco : p.bancos)
                r[banco] = {segmentos, p.nome};
    }
    return r;
}

LayoutCnab240 LayoutCnab240Generico() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("cnab240");
    // ConfereCabecalho skips the bank check when this list is empty.
    l.bancos.clear();   // the layout of any bank
    // The comparison reads l's own segments, so it has to run after the base table has been copied
    // in.
    l.outrosLeiautes = SegmentosDosOutrosLeiautes(l, {LayoutHsbc(), LayoutItau(), LayoutSantander()});
    return l;
}

// Same positions as the base table. What changes is that the item key is taken as a numeric value,
// and that any J line with 52 at 18-19 counts as a J-52, whatever position 15 holds.
LayoutCnab240 LayoutBradescoCnab240() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("bradescocnab240");
    l.bancos = {237};
    l.item = ItemNumero::ValorNumerico;
    l.j52 = RegraJ52::Sempre;
    return l;
}

LayoutCnab240 LayoutReal() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("real");
    l.bancos = {356};
    // Taken by reference: a copy would leave the table's segment A unchanged.
    for (SegmentoCnab240 &s : l.segmentos)
        if (s.codigo == 'A') {
            s.valorDocumento = s.valorPagamento = {120, 134};
            s.dataOcorrencia = {94, 101};
        }
    l.item = ItemNumero::Texto;
    l.j52 = RegraJ52::Nunca;
    l.leCabecalho = true;
    l.marcaAgendamento = false;
    // Lets a blank outcome date be graded. A date of eight zeros still leaves the item ungraded,
    // see DeveGraduar.
    l.dataEmBrancoGradua = true;
    return l;
}

// ------------------------------------------------------------ reading

static bool SoDigitos(const QString &s) {
    // An empty text is not a number here. The loop accepts only 0 to 9, so signs, inner blanks and
    // digits of other scripts fail.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

void LeitorCnab240::Inicio(Execucao &ex) { ex.DefineTipo(0, RotuloPagamentos); }

// A record of the layout: the bank code and one of its record types.
static bool RegistroCnab240(const QString &linha) {
    static const QString tipos = QStringLiteral("01359");
    // contains() is true for an empty string, so without the isEmpty test a line too short to
    // reach position 8 could pass as a record.
    return SoDigitos(Execucao::Cru(linha, 1, 3)) && Execucao::Cru(linha, 1, 3).size() == 3 &&
           tipos.contains(Execucao::Cru(linha, 8, 8)) && !Execucao::Cru(linha, 8, 8).isEmpty();
}

// Position 143 of a CNAB 240 file header: "1" remittance, "2" return. A
// remittance carries no outcome: read as a return it would grade every item
// from blanks, so it is refused.
static void RecusaRemessa(const QString &linha, Execucao &ex) {
    if (Execucao::Cru(linha, 143, 143) == QLatin1String("1"))
        ex.Recusa(MsgArquivoRemessa);
}

void LeitorCnab240::ConfereCabecalho(const QString &linha, Execucao &ex) {
    RecusaRemessa(linha, ex);
    if (cabecalhoVisto_)
        return;
    // Only the first header gets the bank check, while the remittance test above runs for each
    // one. The flag is set before the record test, so a first header that is not a CNAB 240 record
    // also uses up the check.
    cabecalhoVisto_ = true;
    if (!RegistroCnab240(linha))
        return;
    if (!layout_.bancos.isEmpty())
        ConfereBanco(Execucao::Cru(linha, 1, 3), layout_.bancos, layout_.nome, ex);
}

// When the layout sets leCabecalho, Classifica skips the header check on type 0 lines and it is
// done here. The line counts as a record, so a file with a valid header alone passes the test in
// Final.
void LeitorCnab240::Cabecalho(const QString &linha, Execucao &ex) {
    if (RegistroCnab240(linha))
        ++registros_;
    ConfereCabecalho(linha, ex);
}

const SegmentoCnab240 *LayoutCnab240::SegmentoDaLinha(const QString &linha) const {
    const QString codigo = Execucao::Cru(linha, 14, 14);
    if (codigo.size() != 1)
        return nullptr;
    const QString tributo = Execucao::Cru(linha, 18, 19);
    // Variants go first because they share their letter with a plain segment: the tax code at
    // 18-19 picks the variant, and the plain table below serves the other codes.
    for (const VarianteTributo &v : tributos)
        if (v.segmento.codigo == codigo[0] && v.codigos.contains(tributo))
            return &v.segmento;
    for (const SegmentoCnab240 &s : segmentos)
        if (s.codigo == codigo[0])
            return &s;
    return nullptr;
}

// Looks up by letter alone, ignoring the tax variants. Classifica takes the item key with this;
// Preenche takes its positions from SegmentoDaLinha.
const SegmentoCnab240 *LeitorCnab240::Segmento(QChar codigo) const {
    for (const SegmentoCnab240 &s : layout_.segmentos)
        if (s.codigo == codigo)
            return &s;
    return nullptr;
}

bool LeitorCnab240::EhJ52(const QString &linha) const {
    const bool opcional52 = Execucao::Cru(linha, 18, 19) == QLatin1String("52");
    switch (layout_.j52) {
    case RegraJ52::MovimentoEmBranco:
        // In an ordinary J, 18-20 hold the bank, so a bank code beginning with 52 also shows 52 at
        // 18-19. The blank at 15 is what tells the J-52 apart under this rule.
        return opcional52 && Execucao::Campo(linha, 15, 15).isEmpty();
    case RegraJ52::Sempre:
        return opcional52;
    case RegraJ52::Nunca:
        return false;
    }
    return false;
}

// Whether a reference carries the kind letter of the remittances that write one.
static bool TemLetraDeTipo(const QString &campo) {
    const QString t = campo.trimmed();
    return !t.isEmpty() && (t[0].toUpper() == QLatin1Char('D') || t[0].toUpper() == QLatin1Char('T'));
}

// Sets the kind of search and the key by the layout's item rule. NumeroPagamento switches on the
// same rule for the text shown in the row, so a new rule needs a case in both.
void LeitorCnab240::ChaveItem(const QString &campo, Detalhe &d) const {
    d.busca = TipoBusca::ItemEletronico;
    switch (layout_.item) {
    case ItemNumero::Digitos: {
        // the remittance's reference: kind letter and key; no digit, no match
        const std::optional<remessa::ChaveItem> c = remessa::LeSeuNumero(campo);
        if (!c)
            return;
        if (c->tipo == remessa::TipoItem::Transferencia)
            d.busca = TipoBusca::ItemTransferencia;
        d.chave = c->sequencial;
        // A bare number does not say which kind of item it belongs to, so the search may also try
        // the transfers. A leading D or T settles the kind.
        d.tambemTransferencia = !TemLetraDeTipo(campo);
        return;
    }
    case ItemNumero::ValorNumerico: {
        const std::optional<remessa::ChaveItem> c = remessa::LeSeuNumero(campo);
        if (c && c->tipo == remessa::TipoItem::Transferencia)
            d.busca = TipoBusca::ItemTransferencia;
        // The key is set even when LeSeuNumero finds nothing, unlike the Digitos rule, which
        // leaves the detail without one.
        d.chave = SomenteNumerosValor(campo);
        d.tambemTransferencia = !TemLetraDeTipo(campo);
        return;
    }
    case ItemNumero::Texto: {
        const QString t = campo.trimmed();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // toLongLong accepts a sign, which SoDigitos rules out, and ok turns false on overflow.
        // "00000123" gives key 123; "+123", "12A" and twenty nines give no key.
        if (ok && SoDigitos(t)) {
            d.chave = n;
            d.tambemTransferencia = true;
        }
        return;
    }
    }
}

QString LeitorCnab240::NumeroPagamento(const QString &campo) const {
    switch (layout_.item) {
    case ItemNumero::Digitos:
        return SomenteNumeros(campo);
    case ItemNumero::ValorNumerico:
        return QString::number(SomenteNumerosValor(campo));
    // Keeps the reference as the bank wrote it, leading zeros included, while the numeric rule
    // above prints a number and loses them.
    case ItemNumero::Texto:
        return campo.trimmed();
    }
    return {};
}

// loteAberto_ is the line number of the batch header still open, or 0 for none. Resetting it after
// the warning keeps a batch from being reported twice, once at the file trailer and again in
// Final.
void LeitorCnab240::LoteSemTrailer(Execucao &ex) {
    if (loteAberto_ > 0)
        ex.Aviso(QStringLiteral("O lote aberto na linha %1 não tem trailer de lote: o arquivo pode estar "
                                "incompleto.")
                     .arg(loteAberto_));
    loteAberto_ = 0;
}

std::optional<Detalhe> LeitorCnab240::Classifica(const QString &linha, Execucao &ex) {
    if (RegistroCnab240(linha))
        ++registros_;
    const QString tipo = Execucao::Cru(linha, 8, 8);
    if (tipo == QLatin1String("0")) {
        if (!layout_.leCabecalho)
            ConfereCabecalho(linha, ex);
        return std::nullopt;
    }
    if (tipo == QLatin1String("1")) {
        LoteSemTrailer(ex);
        loteAberto_ = ex.numeroLinha;
        formaPagamento_ = Execucao::Campo(linha, 12, 13);
        // The form is only validated when a detail is filled, so its line is kept for the error to
        // point at the batch header.
        linhaFormaPagamento_ = ex.numeroLinha;
        // A J in this batch must not be taken for the repeat of an A from the batch before.
        referenciaA_.clear();
        return std::nullopt;
    }
    if (tipo == QLatin1String("5"))
        loteAberto_ = 0;
    if (tipo == QLatin1String("9"))
        LoteSemTrailer(ex);
    if (tipo != QLatin1String("3"))
        return std::nullopt;
    const QString codigo = Execucao::Cru(linha, 14, 14);
    // segments T and U are those of a collection return
    if (codigo == QLatin1String("T") || codigo == QLatin1String("U"))
        ex.Recusa(QStringLiteral("O arquivo é um retorno de cobrança (segmento %1 na linha %2), não um retorno de "
                                 "pagamentos: não tem itens de pagamento a classificar.")
                      .arg(codigo)
                      .arg(ex.numeroLinha));
    const SegmentoCnab240 *seg = codigo.size() == 1 ? Segmento(codigo[0]) : nullptr;
    // a segment of a bank whose own reader reads it elsewhere, or reads what this table has not
    const std::optional<qint64> banco = NumeroInteiro(Execucao::Cru(linha, 1, 3));
    // Comes before the test for a missing segment: the generic table may know the letter yet hold
    // the item elsewhere, and reading on would take a key from the wrong positions. A bank code
    // that is not a number matches no entry.
    if (auto outro = banco ? layout_.outrosLeiautes.find(*banco) : layout_.outrosLeiautes.end();
        codigo.size() == 1 && outro != layout_.outrosLeiautes.end() && outro->second.segmentos.contains(codigo)) {
        // A J-52 has no item to lose, so it is dropped without the warning.
        if (!(seg && seg->codigo == 'J' && EhJ52(linha)))
            ex.Aviso(QStringLiteral("Linha %1: segmento %2 do banco %3, que tem leiaute próprio (leitor %4): este "
                                    "leitor não lê o item desse segmento; o item não foi classificado.")
                         .arg(ex.numeroLinha)
                         .arg(codigo, Execucao::Cru(linha, 1, 3), outro->second.leitor));
        return std::nullopt;
    }
    // B, C, D, W and Z complete the segment before them and carry no item of their own
    static const QString complementos = QStringLiteral("BCDWZ");
    if (!seg) {
        // Only an unknown letter is reported. Complements and a blank position 14 pass silently.
        if (codigo.size() == 1 && !complementos.contains(codigo) && !codigo.trimmed().isEmpty())
            ex.Aviso(QStringLiteral("Linha %1: segmento %2, que este leitor não lê; o item não foi classificado.")
                         .arg(ex.numeroLinha)
                         .arg(codigo));
        return std::nullopt;
    }
    if (seg->codigo == 'J' && EhJ52(linha))
        return std::nullopt;

    const QString campoItem = Execucao::Cru(linha, seg->item.de, seg->item.ate);
    // A PIX item of Bradesco goes as A, B, J and J-52: its J is the same item
    // as the A before it and gives no second row.
    const QString referencia = campoItem.trimmed();
    // The reference stays until the next A or batch header. After an A with "D123", a J with
    // "D123" is dropped and one with "D124" is kept. A blank reference never matches, so two items
    // without one are not merged.
    if (seg->codigo == 'A')
        referenciaA_ = referencia;
    else if (seg->codigo == 'J' && !referencia.isEmpty() && referencia == referenciaA_)
        return std::nullopt;
    Detalhe d;
    // Preenche reads every field from this copy of the line.
    d.linha = linha;
    d.segmento = seg->codigo;
    ChaveItem(campoItem, d);
    return d;
}


void LeitorCnab240::Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row,
                             Execucao &ex) {
    // The dereference relies on Classifica: it returns a detail only when the letter is in the
    // layout's segments, and SegmentoDaLinha then finds at least that one.
    const SegmentoCnab240 &seg = *layout_.SegmentoDaLinha(d.linha);
    const QString &l = d.linha;
    auto campo = [&](const Pos &p) { return p.Existe() ? Execucao::Campo(l, p.de, p.ate) : QString(); };

    row.NUMERO_PAGAMENTO = NumeroPagamento(Execucao::Cru(l, seg.item.de, seg.item.ate));
    row.FORNECEDOR = campo(seg.fornecedor);
    if (seg.banco.Existe())
        row.BANCO = ex.Numero(l, seg.banco.de, seg.banco.ate, QStringLiteral("banco"));
    const bool proprio = seg.bancoProprio == 0 || (row.BANCO.isValid() && row.BANCO.toLongLong() == seg.bancoProprio);
    if (proprio) {
        row.AGENCIA = campo(seg.agencia);
        row.DIGITO_AGENCIA = campo(seg.digitoAgencia);
        if (seg.conta.Existe())
            row.CONTA_CORRENTE = ex.Numero(l, seg.conta.de, seg.conta.ate, QStringLiteral("conta corrente"));
        row.DIGITO_CONTA_CORRENTE = campo(seg.digitoConta);
    }
    // The forms are built from the row itself, so supplier, bank, branch and account must be
    // filled before this point.
    switch (seg.campoTotal) {
    case FormaCampoTotal::DadosBancarios:
        row.CAMPO_TOTAL = FormaDadosBancarios(row);
        break;
    case FormaCampoTotal::Nome:
        row.CAMPO_TOTAL = FormaNome(row);
        break;
    case FormaCampoTotal::DadosBancariosSeBancoProprio:
        row.CAMPO_TOTAL = proprio ? FormaDadosBancarios(row) : FormaNome(row);
        break;
    }
    row.VALOR_PAGAMENTO = ex.Valor(l, seg.valorPagamento.de, seg.valorPagamento.ate, QStringLiteral("valor do pagamento"));
    row.VALOR_DOCUMENTO = seg.valorDocumento.de == seg.valorPagamento.de && seg.valorDocumento.ate == seg.valorPagamento.ate
                              ? row.VALOR_PAGAMENTO
                              : ex.Valor(l, seg.valorDocumento.de, seg.valorDocumento.ate,
                                                  QStringLiteral("valor do documento"));
    const bool transferencia = d.busca == TipoBusca::ItemTransferencia;
    row.TIPO = transferencia ? QStringLiteral("T") : QStringLiteral("D");
    row.TIPO_DOCUMENTO = 0;
    // A blank form leaves FORMA_PAGAMENTO as it was. A form with any other non-digit is reported
    // as a field failure.
    if (!formaPagamento_.isEmpty()) {
        if (!SoDigitos(formaPagamento_)) {
            ex.numeroLinha = linhaFormaPagamento_;
            ex.FalhaCampo(QStringLiteral("forma de pagamento do lote"), 12, 13, formaPagamento_,
                          QStringLiteral("um número"));
        }
        row.FORMA_PAGAMENTO = formaPagamento_.toInt();
    }
    QString *codigos[] = {&row.IR1, &row.IR2, &row.IR3, &row.IR4, &row.IR5};
    // Each code is two characters: i = 0 reads 231-232 and i = 4 reads 239-240. The limit of 5
    // matches the array above, whatever the layout asks for.
    for (int i = 0; i < layout_.codigos && i < 5; ++i)
        *codigos[i] = Execucao::Campo(l, 231 + 2 * i, 232 + 2 * i);
    // a transfer between own accounts has no title: its own key, no modality
    row.NUMERO_TITULO = NumeroTexto(transferencia ? item.idItemPagamentoTransf : item.sequencialTituloPagar);
    if (!transferencia)
        row.ID_TITULO_PAGAR_MODALIDADE = item.idTituloPagarModalidade;
    row.DATA_VENCIMENTO = Execucao::DataOpcional(campo(seg.vencimento));
    // Grading looks at IR1, so the codes must already be in the row.
    Gradua(l, seg, row, ex);
    row.CODIGO_BANCO = ex.Numero(l, 1, 3, QStringLiteral("código do banco"));
}

bool LeitorCnab240::CodigoGraduavel(const QString &linha, const SegmentoCnab240 &seg, Execucao &ex) const {
    // a cut record has lost its codes: no grade can be read from it
    return !ex.RegistroCortado(linha, TamanhoRegistro(), Execucao::Campo(linha, seg.item.de, seg.item.ate));
}

bool LeitorCnab240::DeveGraduar(const QString &linha, const SegmentoCnab240 &seg, Execucao &ex) const {
    if (!CodigoGraduavel(linha, seg, ex))
        return false;
    const QString data = Execucao::Campo(linha, seg.dataOcorrencia.de, seg.dataOcorrencia.ate);
    // Eight zeros mean no outcome date, and the item stays ungraded in every layout. A blank date
    // depends on the layout's dataEmBrancoGradua.
    if (data == QLatin1String("00000000"))
        return false;
    return !data.isEmpty() || layout_.dataEmBrancoGradua;
}

void LeitorCnab240::Aprova(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row,
                           Execucao &ex) const {
    row.DATA_PAGAMENTO = ex.Data(Execucao::Campo(linha, seg.dataOcorrencia.de, seg.dataOcorrencia.ate),
                                 seg.dataOcorrencia.de, seg.dataOcorrencia.ate, QStringLiteral("data da ocorrência"));
    row.SITUACAO = QStringLiteral("OK");
}

void LeitorCnab240::Rejeita(LinhaRetorno &row) {
    row.SITUACAO = QStringLiteral("REJEITADO");
    // The null date clears the field: a refused item has no payment date, even if the bank filled
    // in the outcome date.
    row.DATA_PAGAMENTO = QDate();
}

bool LeitorCnab240::TemCodigo(const LinhaRetorno &row, const QString &codigo) {
    return row.IR1 == codigo || row.IR2 == codigo || row.IR3 == codigo || row.IR4 == codigo || row.IR5 == codigo;
}

bool LeitorCnab240::LinhaTemCodigo(const QString &linha, const QString &codigo) {
    // Reads the line itself, so it needs no filled row and covers all five pairs even if the
    // layout uses fewer. Pairs are aligned: "0BD0" at 231 is read as "0B" and "D0", so "BD" is not
    // found.
    for (int p = 231; p <= 239; p += 2)
        if (Execucao::Campo(linha, p, p + 1) == codigo)
            return true;
    return false;
}

void LeitorCnab240::Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row,
                           Execucao &ex) {
    if (!DeveGraduar(linha, seg, ex))
        return;
    // only IR1 decides: any code but "00" and "BD" is the bank's refusal
    const bool pago = row.IR1 == QLatin1String("00");
    const bool agendado = row.IR1 == QLatin1String("BD");
    // With IR1 "00" the row is OK and AGENDAMENTO is 0; with "BD" it is also OK, with AGENDAMENTO
    // 1. "00" followed by "BD" in IR2 still counts as paid. A blank IR1 falls to the refusal
    // below.
    if (pago || agendado) {
        Aprova(linha, seg, row, ex);
        if (layout_.marcaAgendamento)
            row.AGENDAMENTO = agendado ? 1 : 0;
    } else {
        Rejeita(row);
        if (layout_.marcaAgendamento)
            row.AGENDAMENTO = 0;
    }
}

void LeitorCnab240::Final(Execucao &ex) {
    // another bank's layout chosen by mistake reads as nothing at all
    if (registros_ == 0)
        ex.Falha(QStringLiteral("O arquivo não está no leiaute CNAB 240: nenhuma linha é um registro de "
                                "arquivo, lote ou detalhe desse leiaute."));
    // Catches a last batch followed by neither a batch trailer nor a file trailer.
    LoteSemTrailer(ex);
    ex.bProcessa = true;
}

} // namespace retorno
