-- Receivable titles (the columns the payables approval reads).
CREATE TABLE vorna_fin.titulo_receber (
  sequencial_titulo_receber numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4),
  codigo_cliente            numeric(10),
  sequencial_especie_titulo numeric(6),
  numero_titulo             varchar(30),
  data_emissao              date,
  data_vencimento           date,
  valor                     numeric(15,2),
  codigo_representante      numeric(10),
  data_baixa                date
);
