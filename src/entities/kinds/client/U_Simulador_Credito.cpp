/*
 * Converts a requested amount of money into a quantity of a chosen crop, and that quantity into
 * hectares and kilos. The work runs as a chain: leaving the crop code finds the crop, which
 * recalculates the quantity from amount and date, which in turn refreshes both conversions. A
 * quantity typed by hand enters at the last step, so it is kept. The steps share cultura_, the key
 * of the crop found; while it is invalid the results stay empty. The caller puts the amount in
 * valor before showing the form and reads it back from there.
 */
#include "entities/kinds/client/U_Simulador_Credito.h"

#include "entities/kinds/client/CreditoCliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

namespace {
// Reads an amount typed in Brazilian notation: dots are dropped as thousands marks and the comma
// becomes the decimal point, so "1.234,56" turns into "1234.56". A dot is never a decimal mark
// here: "10.50" reads as 1050. Text that cannot be parsed gives a default Currency instead of an
// error.
data::Currency Quantia(const QString &texto) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    data::Currency c;
    return data::Currency::TryParse(t, c) ? c : data::Currency();
}
} // namespace

TF_Simulador_Credito::TF_Simulador_Credito(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Simulador_Credito"));
    SetCaption(QStringLiteral("Simulador de Crédito"));
    SetBounds(0, 0, 480, 260);
    auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w = 120) {
        auto *l = Make<TLabel>(this, nome, this);
        l->SetCaption(texto);
        l->SetBounds(x, y, w, 15);
        return l;
    };
    // With fixo the edit only shows a result: read-only, grey and skipped by the Tab key. Hectares
    // and kilos use it because Converte alone fills them.
    auto edit = [this](const QString &nome, int x, int y, int w, bool fixo = false) {
        auto *e = Make<TEdit>(this, nome, this);
        e->SetBounds(x, y, w, 21);
        if (fixo) {
            e->SetReadOnly(true);
            e->SetTabStop(false);
            e->SetColor(clBtnFace);
        }
        return e;
    };
    rotulo(QStringLiteral("lblCultura"), QStringLiteral("Tipo Garantia"), 8, 48);
    edtCultura = edit(QStringLiteral("edtCultura"), 8, 64, 70);
    sbCultura = Make<TSpeedButton>(this, QStringLiteral("sbCultura"), this);
    sbCultura->SetCaption(QStringLiteral("..."));
    sbCultura->SetBounds(80, 64, 23, 22);
    lblDescricaoCultura = rotulo(QStringLiteral("lblDescricaoCultura"), QString(), 108, 67, 350);
    rotulo(QStringLiteral("lblDataBase"), QStringLiteral("Data Base"), 8, 92);
    edtDataBase = Make<TDateTimePicker>(this, QStringLiteral("edtDataBase"), this);
    edtDataBase->SetBounds(8, 108, 110, 21);
    rotulo(QStringLiteral("lblValor"), QStringLiteral("Valor Solicitado"), 130, 92);
    edtValor = edit(QStringLiteral("edtValor"), 130, 108, 130);
    rotulo(QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade"), 8, 140);
    edtQuantidade = edit(QStringLiteral("edtQuantidade"), 8, 156, 110);
    lblUnidade = rotulo(QStringLiteral("lblUnidade"), QString(), 122, 159, 40);
    rotulo(QStringLiteral("lblHectares"), QStringLiteral("Quantidade"), 170, 140);
    edtHectares = edit(QStringLiteral("edtHectares"), 170, 156, 110, true);
    rotulo(QStringLiteral("lblHA"), QStringLiteral("HA"), 284, 159, 30);
    rotulo(QStringLiteral("lblQuilos"), QStringLiteral("Quantidade"), 310, 140);
    edtQuilos = edit(QStringLiteral("edtQuilos"), 310, 156, 120, true);
    rotulo(QStringLiteral("lblKG"), QStringLiteral("KG"), 434, 159, 30);
    edtCultura->OnExit = [this](TObject *s) { edtCulturaExit(s); };
    edtCultura->OnKeyDown = [this](TObject *s, Word &k, TShiftState) {
        if (k == VK_F3) sbCulturaClick(s);
    };
    // Lets through digits and backspace (8); setting the key to 0 discards any other character.
    edtCultura->OnKeyPress = [](TObject *, char &k) {
        if (k != 8 && (k < '0' || k > '9')) k = 0;
    };
    // The quantity takes the same filter because Converte reads it as a whole number, without
    // separators.
    edtQuantidade->OnKeyPress = edtCultura->OnKeyPress;
    sbCultura->OnClick = [this](TObject *s) { sbCulturaClick(s); };
    // A new base date recalculates the quantity and overwrites a typed one, whereas leaving the
    // quantity only refreshes hectares and kilos.
    edtDataBase->OnExit = [this](TObject *) { CalculaQuantidade(); };
    edtQuantidade->OnExit = [this](TObject *) { Converte(); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TF_Simulador_Credito::FormShow(TObject *) {
    edtValor->SetText(credito::TextoQuantia(valor, 2));
    // The date starts from the server's clock, so a wrong date on the workstation does not affect
    // the conversion.
    edtDataBase->SetDate(DataServidor().date());
}

void TF_Simulador_Credito::B_OKClick(TObject *Sender) {
    // The only place where valor is changed, so closing the form in another way leaves the
    // caller's amount as it was.
    valor = Quantia(edtValor->Text());
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Simulador_Credito::sbCulturaClick(TObject *) {
    if (!F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_CULTURA AS \"Código\", DESCRICAO AS \"Descrição\" FROM VORNA_AGR.CULTURA "
                       "ORDER BY DESCRICAO"),
        1, 2, 1, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    edtCultura->SetText(v.toString());
    // The exit handler is called directly so that a picked code is resolved and calculated just
    // like a typed one.
    edtCulturaExit(edtCultura);
}

void TF_Simulador_Credito::edtCulturaExit(TObject *) {
    // The crop is forgotten before the lookup, so an unknown or non-numeric code cannot go on
    // calculating with the previous one. The user types CODIGO_CULTURA, while the later queries
    // use the ID_CULTURA kept here.
    cultura_ = QVariant();
    lblDescricaoCultura->SetCaption(QString());
    bool ok = false;
    const qint64 codigo = edtCultura->Text().trimmed().toLongLong(&ok);
    if (ok) {
        data::TQuery q;
        q.SQL() << QStringLiteral("SELECT ID_CULTURA, DESCRICAO FROM VORNA_AGR.CULTURA WHERE CODIGO_CULTURA = :C");
        q.ParamByName(QStringLiteral("C")).SetValue(codigo);
        q.Open();
        if (!q.IsEmpty()) {
            cultura_ = q.FieldByName(QStringLiteral("ID_CULTURA")).Value();
            lblDescricaoCultura->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        }
    }
    // Called even when no crop was found, because this is what clears the old results.
    CalculaQuantidade();
}

void TF_Simulador_Credito::CalculaQuantidade() {
    edtQuantidade->Clear();
    lblUnidade->SetCaption(QString());
    // Converte still has to run without a crop, since it empties hectares and kilos.
    if (!cultura_.isValid()) return Converte();
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT pkg_cpr.converte_valor_unidade(C.ID_CULTURA, CAST(:VALOR AS numeric), CAST(:DATA AS date)) AS "
        "QUANTIDADE, C.CODIGO_UNIDADE_MEDIDA FROM VORNA_AGR.CULTURA C WHERE C.ID_CULTURA = :ID");
    // The amount travels as text and is cast to numeric by the server, so it does not pass through
    // binary floating point.
    q.ParamByName(QStringLiteral("VALOR")).SetAsString(Quantia(edtValor->Text()).ToText());
    q.ParamByName(QStringLiteral("DATA")).SetValue(edtDataBase->Date());
    q.ParamByName(QStringLiteral("ID")).SetValue(cultura_);
    q.Open();
    if (!q.IsEmpty()) {
        // A null result leaves the quantity empty, though the crop's unit is still shown.
        if (!q.FieldByName(QStringLiteral("QUANTIDADE")).IsNull())
            edtQuantidade->SetText(QString::number(q.FieldByName(QStringLiteral("QUANTIDADE")).AsLargeInt()));
        lblUnidade->SetCaption(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString());
    }
    Converte();
}

// Both results are cleared first, so each early return leaves them empty and never out of step
// with the quantity. An empty quantity fails the number conversion and ends here too.
void TF_Simulador_Credito::Converte() {
    edtHectares->Clear();
    edtQuilos->Clear();
    bool ok = false;
    const qint64 quantidade = edtQuantidade->Text().trimmed().toLongLong(&ok);
    if (!cultura_.isValid() || !ok) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT MEDIA_PRODUTIVIDADE_HA, FATOR_CONVERSAO_KG FROM VORNA_AGR.CULTURA WHERE "
                              "ID_CULTURA = :ID");
    q.ParamByName(QStringLiteral("ID")).SetValue(cultura_);
    q.Open();
    if (q.IsEmpty()) return;
    // Both conversions start from the same whole quantity, each with its own factor from the
    // crop's row.
    edtHectares->SetText(QString::number(
        credito::Hectares(quantidade, q.FieldByName(QStringLiteral("MEDIA_PRODUTIVIDADE_HA")).AsCurrency())));
    edtQuilos->SetText(credito::TextoQuantia(
        credito::Quilos(quantidade, q.FieldByName(QStringLiteral("FATOR_CONVERSAO_KG")).AsCurrency()), 3));
}
