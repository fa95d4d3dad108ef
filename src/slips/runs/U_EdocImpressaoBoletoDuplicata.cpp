// The slip screen's trade-bill report: the bills of the outgoing invoices in
// key list 8, each printed twice on an A4 page ("1ª Via" above, "2ª Via"
// below) with the issuer, the invoice and the bill, the payer, the amount in
// words between "**" and the payer's acknowledgement.
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include "platform/report/Report.h"

namespace {

// One row per bill: a title of the invoice itself (its own amount) or a title
// of the invoice's order that names no invoice (the invoice's total).
const char *const kDuplicatas = R"sql(
SELECT e.razao_social AS nome_empresa,
       coalesce(e.endereco, '') || coalesce(', ' || nullif(btrim(e.numero), ''), '') AS endereco_empresa,
       e.bairro AS bairro_empresa,
       coalesce(e.cidade, '') || ' - ' || coalesce(e.uf, '') || coalesce('   Fone: ' || nullif(btrim(e.fone), ''), '')
         AS cidade_fone_empresa,
       'CNPJ: ' || coalesce(vorna.formata_cnpj(e.cnpj), '') || '   Insc. Est.: ' || coalesce(e.inscricao_estadual, '')
         AS documentos_empresa,
       e.logotipo,
       ns.numero_nota, ns.valor_total AS valor_nota, t.numero_titulo, d.valor_duplicata, t.data_emissao,
       t.data_vencimento, t.desconto, t.data_desconto,
       c.razao_social AS nome_sacado,
       coalesce(c.endereco, '') || coalesce(', ' || nullif(btrim(c.numero), ''), '') AS endereco_sacado,
       c.cidade AS cidade_sacado, c.uf AS uf_sacado, c.cep AS cep_sacado,
       vorna.formata_cnpj(c.cgc) AS cnpj_sacado, c.inscricao_estadual AS inscricao_sacado,
       '**' || vorna.extenso(d.valor_duplicata) || '**' AS valor_extenso,
       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '
         || coalesce(e.razao_social, '') || '., ou à sua ordem na praça e vencimento acima indicados.' AS texto_aceite
  FROM vorna_mat.nota_saida ns
  JOIN vorna_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  CROSS JOIN LATERAL (
        SELECT t.sequencial_titulo_receber, t.valor AS valor_duplicata
          FROM vorna_fin.titulo_receber t
         WHERE t.sequencial_nota_saida = ns.sequencial_nota_saida
            OR EXISTS (SELECT 1 FROM vorna_fin.relacionamento_titulo_receber r
                        WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                          AND r.sequencial_nota_saida = ns.sequencial_nota_saida)
        UNION
        SELECT t.sequencial_titulo_receber, ns.valor_total
          FROM vorna_fin.titulo_receber t
          JOIN vorna_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
         WHERE r.sequencial_pedido = ns.sequencial_pedido AND t.sequencial_nota_saida IS NULL
           AND NOT EXISTS (SELECT 1 FROM vorna_fin.relacionamento_titulo_receber o
                            WHERE o.sequencial_titulo_receber = t.sequencial_titulo_receber
                              AND o.sequencial_nota_saida IS NOT NULL)) d
  JOIN vorna_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
  LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
 WHERE ns.sequencial_nota_saida IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 8)
   AND ns.codigo_empresa IN (SELECT p.codigo_empresa FROM vorna.empresas_permitidas p)
 ORDER BY c.razao_social, ns.numero_nota, t.data_vencimento, t.sequencial_titulo_receber
)sql";

// A4 is 297 mm high and the report's margins take 6.35 mm at each end, which leaves 284.3 mm. Two
// copies of 141.5 mm need 283 mm, so the height can grow to 142.15 mm at most before the pair no
// longer fits on one page.
constexpr double kVia = 141.5; // mm: the height of one copy of the bill

// A caption, bold or not, at (left, top) of the copy.
report::TRLabel *Rotulo(report::TRBand *b, const QString &nome, const QString &texto, double left, double top,
                        double tamanho = 7, bool negrito = false) {
    report::TRLabel *l = b->AddLabel(nome, texto, left, top);
    l->Font.Size = tamanho;
    l->Font.Bold = negrito;
    return l;
}

// A text bound to a column of the report's query. `campo` is an alias of kDuplicatas written in
// upper case; it is matched by string at run time, so renaming an alias in the SQL needs the same
// change in the calls below, and the compiler won't notice a mismatch. The item is returned so
// that a caller can go on styling it, as the issuer's name does.
report::TRDBText *Campo(report::TRBand *b, data::TDataSet *ds, const QString &nome, const QString &campo,
                        double left, double top, double width, const QString &mascara = QString(),
                        double tamanho = 8) {
    report::TRDBText *t = b->AddDBText(nome, ds, campo, left, top, width);
    t->Mask = mascara;
    t->Font.Size = tamanho;
    return t;
}

report::TRShape *Caixa(report::TRBand *b, const QString &nome, double left, double top, double width, double height) {
    auto *s = b->Add<report::TRShape>(nome);
    s->Left = left;
    s->Top = top;
    s->Width = width;
    s->Height = height;
    return s;
}

// One copy of the bill, its top at `y`; `via` names it.
void Via(report::TRBand *b, data::TDataSet *ds, double y, const QString &via, double largura) {
    // Both copies sit in the same band and use the same item names, so this first character is
    // what keeps "1Logo" and "2Logo" apart. A new copy needs a `via` that begins with another
    // character.
    const QString p = via.left(1); // item names of the copy: "1…" or "2…"
    auto *logo = b->Add<report::TRImage>(p + QStringLiteral("Logo"));
    logo->Left = 0;
    logo->Top = y;
    logo->Width = 32;
    logo->Height = 18;
    logo->DataSet = ds;
    logo->DataField = QStringLiteral("LOGOTIPO");
    logo->Stretch = true;
    // The issuer's lines start at 35, clear of the 32 mm logo. The name is set in 10 point, so the
    // next line is 5 mm below it; the others follow at steps of 4 mm, the last at y + 17, above
    // the boxes that begin at y + 24.
    Campo(b, ds, p + QStringLiteral("NomeEmpresa"), QStringLiteral("NOME_EMPRESA"), 35, y, 120, {}, 10)->Font.Bold = true;
    Campo(b, ds, p + QStringLiteral("EnderecoEmpresa"), QStringLiteral("ENDERECO_EMPRESA"), 35, y + 5, 120);
    Campo(b, ds, p + QStringLiteral("BairroEmpresa"), QStringLiteral("BAIRRO_EMPRESA"), 35, y + 9, 120);
    Campo(b, ds, p + QStringLiteral("CidadeEmpresa"), QStringLiteral("CIDADE_FONE_EMPRESA"), 35, y + 13, 120);
    Campo(b, ds, p + QStringLiteral("DocumentosEmpresa"), QStringLiteral("DOCUMENTOS_EMPRESA"), 35, y + 17, 120);
    Rotulo(b, p + QStringLiteral("Via"), via, largura - 20, y, 10, true);
    Campo(b, ds, p + QStringLiteral("Emissao"), QStringLiteral("DATA_EMISSAO"), largura - 25, y + 6, 25,
          QStringLiteral("dd/mm/yyyy"));

    // the invoice, the bill, the due date and the bank's box
    const double c = y + 24;
    // The four boxes of this row leave gaps of 2 mm: 0 to 55, 57 to 117, 119 to 149, and 151 to
    // the right edge. Captions and fields are placed by absolute positions, not relative to their
    // box, so moving a box means moving its contents too.
    Caixa(b, p + QStringLiteral("CaixaFatura"), 0, c, 55, 16);
    Rotulo(b, p + QStringLiteral("Fatura"), QStringLiteral("F A T U R A"), 14, c + 1, 8, true);
    Rotulo(b, p + QStringLiteral("FaturaValor"), QStringLiteral("Valor R$"), 2, c + 6);
    Rotulo(b, p + QStringLiteral("FaturaNumero"), QStringLiteral("Número"), 32, c + 6);
    // This is the total of the whole invoice, while the next box has the amount of the single
    // bill. An invoice of 900 split into three titles of 300 prints 900 here and 300 there on each
    // of its three pages; for a title found through the order both boxes show the invoice's total.
    Campo(b, ds, p + QStringLiteral("ValorNota"), QStringLiteral("VALOR_NOTA"), 2, c + 10, 28, QStringLiteral("#,##0.00"));
    Campo(b, ds, p + QStringLiteral("NumeroNota"), QStringLiteral("NUMERO_NOTA"), 32, c + 10, 22);
    Caixa(b, p + QStringLiteral("CaixaDuplicata"), 57, c, 60, 16);
    Rotulo(b, p + QStringLiteral("Duplicata"), QStringLiteral("D U P L I C A T A"), 70, c + 1, 8, true);
    Rotulo(b, p + QStringLiteral("DuplicataValor"), QStringLiteral("Valor R$"), 59, c + 6);
    Rotulo(b, p + QStringLiteral("DuplicataOrdem"), QStringLiteral("N° Ordem"), 92, c + 6);
    Campo(b, ds, p + QStringLiteral("ValorDuplicata"), QStringLiteral("VALOR_DUPLICATA"), 59, c + 10, 30,
          QStringLiteral("#,##0.00"));
    Campo(b, ds, p + QStringLiteral("NumeroTitulo"), QStringLiteral("NUMERO_TITULO"), 92, c + 10, 24);
    Caixa(b, p + QStringLiteral("CaixaVencimento"), 119, c, 30, 16);
    Rotulo(b, p + QStringLiteral("Vencimento"), QStringLiteral("VENCIMENTO"), 124, c + 1, 8, true);
    Campo(b, ds, p + QStringLiteral("DataVencimento"), QStringLiteral("DATA_VENCIMENTO"), 122, c + 9, 26,
          QStringLiteral("dd/mm/yyyy"));
    // The last box takes whatever width remains, so `largura` must be greater than 151. Only its
    // caption is printed; the rest stays blank for the bank.
    Caixa(b, p + QStringLiteral("CaixaInstituicao"), 151, c, largura - 151, 16);
    Rotulo(b, p + QStringLiteral("Instituicao"), QStringLiteral("Para uso da Instituição Financeira"), 153, c + 1);

    const double d = y + 43;
    // The two captions are fixed labels, so they are printed for a bill without a discount as
    // well.
    Rotulo(b, p + QStringLiteral("Desconto"), QStringLiteral("Desconto de "), 0, d);
    Campo(b, ds, p + QStringLiteral("ValorDesconto"), QStringLiteral("DESCONTO"), 18, d, 25, QStringLiteral("#,##0.00"));
    Rotulo(b, p + QStringLiteral("Ate"), QStringLiteral("até"), 45, d);
    Campo(b, ds, p + QStringLiteral("DataDesconto"), QStringLiteral("DATA_DESCONTO"), 52, d, 25,
          QStringLiteral("dd/mm/yyyy"));

    // the payer
    const double s = y + 50;
    Caixa(b, p + QStringLiteral("CaixaSacado"), 0, s, largura, 34);
    // `left` and `top` are offsets of the caption inside the payer's frame. The place of payment
    // is the payer's city, so CIDADE_SACADO appears twice, under two item names. The client is
    // joined with a LEFT JOIN: a bill whose client isn't found still prints, with these fields
    // empty.
    const struct {
        const char *nome, *rotulo, *campo;
        double left, top, width;
    } sacado[] = {
        {"NomeSacado", "Nome Sacado:", "NOME_SACADO", 2, 2, 150},
        {"EnderecoSacado", "Endereço:", "ENDERECO_SACADO", 2, 7, 150},
        {"MunicipioSacado", "Município:", "CIDADE_SACADO", 2, 12, 70},
        {"EstadoSacado", "Estado:", "UF_SACADO", 100, 12, 20},
        {"CepSacado", "Cep:", "CEP_SACADO", 140, 12, 30},
        {"PracaSacado", "Praça Pagto.:", "CIDADE_SACADO", 2, 17, 70},
        {"CnpjSacado", "Insc. CNPJ N°:", "CNPJ_SACADO", 2, 22, 70},
        {"InscricaoSacado", "Inscr. Est. N°:", "INSCRICAO_SACADO", 100, 22, 60},
    };
    for (const auto &l : sacado) {
        // The "R" keeps the caption's name apart from its field's, as in "1RNomeSacado" and
        // "1NomeSacado". The field starts 22 mm to the right of the caption. Captions hold accents
        // and are decoded as UTF-8; the item and column names are plain ASCII.
        Rotulo(b, p + QStringLiteral("R") + QString::fromLatin1(l.nome), QString::fromUtf8(l.rotulo), l.left, s + l.top);
        Campo(b, ds, p + QString::fromLatin1(l.nome), QString::fromLatin1(l.campo), l.left + 22, s + l.top, l.width);
    }
    Rotulo(b, p + QStringLiteral("ValorPor"), QStringLiteral("VALOR POR"), 2, s + 27, 7, true);
    Rotulo(b, p + QStringLiteral("Extenso"), QStringLiteral("EXTENSO"), 2, s + 30.5, 7, true);
    // The amount in words varies in length, so it gets a memo 7 mm high beside the two stacked
    // captions. It ends at s + 34, exactly the bottom of the frame, and 2 mm short of its right
    // side.
    auto *extenso = b->Add<report::TRMemo>(p + QStringLiteral("ValorExtenso"));
    extenso->DataSet = ds;
    extenso->DataField = QStringLiteral("VALOR_EXTENSO");
    extenso->Left = 24;
    extenso->Top = s + 27;
    extenso->Width = largura - 26;
    extenso->Height = 7;
    extenso->Font.Size = 8;

    // the acknowledgement and the signatures
    const double a = y + 88;
    auto *aceite = b->Add<report::TRMemo>(p + QStringLiteral("TextoAceite"));
    aceite->DataSet = ds;
    aceite->DataField = QStringLiteral("TEXTO_ACEITE");
    aceite->Left = 0;
    aceite->Top = a;
    aceite->Width = largura;
    aceite->Height = 9;
    aceite->Font.Size = 8;
    Rotulo(b, p + QStringLiteral("Em"), QStringLiteral("Em ______/_______/_______"), 0, a + 20, 8);
    Rotulo(b, p + QStringLiteral("DataAceite"), QStringLiteral("Data do Aceite"), 8, a + 25);
    // AddHorLine takes a name, a top and a length; the left position is set on the line it
    // returns. The payer's line runs from 65 to 125, the issuer's ends 2 mm before the right edge.
    b->AddHorLine(p + QStringLiteral("LinhaSacado"), a + 23, 60)->Left = 65;
    Rotulo(b, p + QStringLiteral("AssinaturaSacado"), QStringLiteral("Assinatura do Sacado"), 80, a + 25);
    b->AddHorLine(p + QStringLiteral("LinhaEmitente"), a + 23, 60)->Left = largura - 62;
    Rotulo(b, p + QStringLiteral("AssinaturaEmitente"), QStringLiteral("Assinatura do emitente"), largura - 50, a + 25);
    Campo(b, ds, p + QStringLiteral("EmitenteAssina"), QStringLiteral("NOME_EMPRESA"), largura - 62, a + 29, 62, {}, 7);
}

} // namespace

// Returns the report ready to print, with its query freshly opened. Key list 8 must be filled
// before the call. The same object is returned each time, so a later call replaces the rows behind
// a reference obtained earlier.
report::TReport &TF_eDocImpressaoBoleto::RelatorioDuplicata() {
    if (!ppRpDuplicata) {
        Q_Duplicata.DatabaseName = QStringLiteral("Data_Base");
        // Invoices of companies outside empresas_permitidas drop out without a message. A title
        // that names only the order gives one row for each chosen invoice of that order, so the
        // same title can be printed more than once.
        Q_Duplicata.SetSQLText(QString::fromUtf8(kDuplicatas));
        auto r = std::make_shared<report::TReport>();
        r->Name = QStringLiteral("ppRpDuplicata");
        r->DataSet = &Q_Duplicata;
        r->PrintIfEmpty = false;
        r->ShowProgress = false;
        r->Page.PaperSize = report::TPaperSize::A4;
        r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 6.35;
        report::TRBand *b = r->AddBand(report::TBandType::rbDetail, QStringLiteral("ppDetailBand1"));
        // The detail band is repeated for each row of the query. At 283 of 284.3 mm it fills the
        // page, so no second bill fits below it.
        b->Height = 2 * kVia;
        const double largura = r->BandWidth();
        Via(b, &Q_Duplicata, 0, QStringLiteral("1ª Via"), largura);
        b->AddHorLine(QStringLiteral("LinhaCorte"), kVia - 3, largura);
        Via(b, &Q_Duplicata, kVia, QStringLiteral("2ª Via"), largura);
        // The member is set only after the layout is complete; if a step above throws, it stays
        // empty and the next call builds the report from the start.
        ppRpDuplicata = std::move(r);
    }
    // The layout is kept between calls but the data is not: the report is unprepared before its
    // query is closed, and the reopening reads key list 8 as it stands now.
    ppRpDuplicata->Unprepare();
    Q_Duplicata.Close();
    Q_Duplicata.Open();
    return *ppRpDuplicata;
}
