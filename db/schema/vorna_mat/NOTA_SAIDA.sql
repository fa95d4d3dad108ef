-- Outgoing invoices, as far as a receivable title names them; AUTORIZADA 1
-- once the tax authority authorised the e-invoice.
CREATE TABLE IF NOT EXISTS vorna_mat.nota_saida (
  sequencial_nota_saida numeric(12) PRIMARY KEY,
  codigo_empresa        numeric(4),
  numero_nota           numeric(10),
  especie               varchar(5),
  serie                 varchar(3),
  data_emissao          date,
  autorizada            numeric(1) DEFAULT 0
);
