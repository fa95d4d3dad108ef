-- Incoming invoices, their categories, the cost lines that the titles'
-- cost distribution is generated from, and their attachments.
CREATE TABLE vorna_mat.categoria_nota_entrada (
  id_categoria_nota_entrada numeric(6) PRIMARY KEY,
  numero                    numeric(6),
  descricao                 varchar(60)
);
CREATE TABLE vorna_mat.nota_entrada (
  sequencial_nota_entrada   numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4),
  codigo_fornecedor         numeric(10),
  nota_entrada              numeric(10),
  especie                   varchar(5),
  serie                     varchar(3),
  data_entrada              date,
  data_emissao              date,
  id_categoria_nota_entrada numeric(6),
  valor_total               numeric(15,2),
  origem                    varchar(1) DEFAULT 'M'
);
CREATE TABLE vorna_mat.nota_entrada_custo (
  sequencial_nota_entrada numeric(12) NOT NULL,
  item                    numeric(6)  NOT NULL,
  codigo_empenho          numeric(10) NOT NULL,
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2) NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, item)
);
CREATE TABLE vorna_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(255),
  arquivo                 bytea
);
CREATE TABLE vorna_mat.nota_entrada_invoice (
  sequencial_nota_entrada numeric(12) NOT NULL,
  id_invoice              numeric(12) NOT NULL
);
CREATE INDEX nota_entrada_invoice_nota ON vorna_mat.nota_entrada_invoice (sequencial_nota_entrada);
-- Book date and situation ("F" finished) that the payables approval reads.
ALTER TABLE vorna_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_livro date;
ALTER TABLE vorna_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);
